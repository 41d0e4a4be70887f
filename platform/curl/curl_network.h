#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/network.h"

namespace latchkey::platform {

class NetworkJob;

// The real network. It works, and calls handlers, only inside `poll`.
class CurlNetwork final : public Network {
 public:
  // `caFile`, unless empty, takes the place of the system's trusted certificates.
  explicit CurlNetwork(std::string caFile = {}, Elapsed probeInterval = std::chrono::seconds(30))
      : caFile_(std::move(caFile)), probeInterval_(probeInterval) {}

  Request fetch(const std::string& address, std::size_t maxBytes, FetchHandlers handlers) override;
  Request monitor(const std::string& address, std::function<void(bool)> onStatus) override;
  Request watchChanges(std::function<void()> onChange) override;

  // To be called once in each turn of the event loop. Never waits.
  void poll();
  // How soon, in real time, `poll` has work again; nothing when it has none.
  std::optional<Elapsed> nextWake() const;
  // Whether a fetch or a probe is under way.
  bool busy() const;

 private:
  Request add(std::shared_ptr<NetworkJob> job);

  std::string caFile_;
  Elapsed probeInterval_;
  std::vector<std::weak_ptr<NetworkJob>> jobs_;
};

}  // namespace latchkey::platform
