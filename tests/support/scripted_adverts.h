/*
 * Logs each advert request as a line of text, in order, such as "load " and the unit. Handlers are
 * kept for the test to call, so `video` is filled only once `initialise` has run.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/adverts.h"

namespace latchkey::test {

// The test sets `ready` and raises the events through `video`.
class ScriptedAdverts final : public platform::Adverts {
 public:
  void initialise(std::string_view appId, platform::VideoHandlers handlers) override {
    calls.push_back("initialise " + std::string(appId));
    video = std::move(handlers);
  }
  void loadVideo(std::string_view unitId) override {
    calls.push_back("load " + std::string(unitId));
  }
  bool videoReady() const override { return ready; }
  void showVideo() override {
    calls.emplace_back("show");
    // One showing uses the video up; the test must set the flag again for another.
    ready = false;
  }

  std::vector<std::string> calls;
  platform::VideoHandlers video;
  bool ready = false;
};

}  // namespace latchkey::test
