#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "shell/context.h"

namespace latchkey::shell {

// Levels up to this one ship with the game; the others come from the level server.
inline constexpr int kShippedLevels = 10;

// Fetches the package of one level. Destroying it cancels the fetch.
class LevelFetch {
 public:
  struct Reports {
    std::function<void(int percent)> onProgress;
    // Bytes from the level server are handed on only if they have the expected digest.
    std::function<void(std::string bytes)> onBytes;
    // The fetch failed, or brought bytes that are refused.
    std::function<void()> onFailure;
  };

  // False for a level that is a download, while no level server is set.
  static bool hasSource(const Settings& settings, int lev);

  LevelFetch(const Context& context, int lev, Reports reports);
  LevelFetch(const LevelFetch&) = delete;
  LevelFetch& operator=(const LevelFetch&) = delete;

 private:
  std::string address() const;
  void progressHandler(std::size_t loaded, std::size_t total) const;
  void onBytesComplete(std::string bytes) const;
  void ioErrorHandler(const std::string& cause) const;

  const Context& context_;
  int lev_;
  Reports reports_;
  platform::Request request_;
};

}  // namespace latchkey::shell
