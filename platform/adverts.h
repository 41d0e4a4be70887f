#pragma once

#include <functional>
#include <string_view>

namespace latchkey::platform {

struct VideoHandlers {
  std::function<void()> onBegin;
  std::function<void()> onEnd;
  std::function<void()> onReward;
};

// An advertising service that shows a video in return for a reward.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void initialise(std::string_view appId, VideoHandlers handlers) = 0;
  // Asks for a video, without any targeting.
  virtual void loadVideo(std::string_view unitId) = 0;
  virtual bool videoReady() const = 0;
  virtual void showVideo() = 0;
};

}  // namespace latchkey::platform
