#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace latchkey::platform {

// Keeps a request alive. Dropping it cancels the request: no handler of it runs afterwards. That is
// safe anywhere, also inside one of its own handlers.
using Request = std::shared_ptr<void>;

// Exactly one of `onComplete` and `onFailure` ends a fetch. All three must be set.
struct FetchHandlers {
  // `total` is never 0: there are no reports while it is unknown.
  std::function<void(std::size_t loaded, std::size_t total)> onProgress;
  std::function<void(std::string bytes)> onComplete;
  std::function<void(const std::string& cause)> onFailure;
};

// Work that goes on in the background. Handlers run on the game's thread in a later turn of the
// event loop, never inside the call that made the request.
class Network {
 public:
  virtual ~Network() = default;

  // `address` is a local path, or an https address whose certificate is verified. Any other
  // scheme, a redirect to one, and a body of more than `maxBytes` are failures.
  [[nodiscard]] virtual Request fetch(const std::string& address, std::size_t maxBytes,
                                      FetchHandlers handlers) = 0;

  // Probes an https address. Reports once after the first probe, then whenever the answer changes.
  [[nodiscard]] virtual Request monitor(const std::string& address,
                                        std::function<void(bool available)> onStatus) = 0;

  // Reports whenever the device joins or leaves a network.
  [[nodiscard]] virtual Request watchChanges(std::function<void()> onChange) = 0;
};

}  // namespace latchkey::platform
