/*
 * Gets a level's package from the local folder or the level server and passes progress, bytes or
 * failure to its owner. The fetch starts in the constructor, and its handlers are bound to this
 * object. Bytes of a downloaded level must match the digest in the settings before they are handed
 * on, while those of a shipped level go straight through.
 */
#include "shell/level_fetch.h"

#include "platform/https.h"
#include "platform/sha256.h"
#include "runtime/package.h"
#include "shell/address.h"

namespace latchkey::shell {

bool LevelFetch::hasSource(const Settings& settings, int lev) {
  return lev <= kShippedLevels || platform::isHttpsAddress(settings.levelServer);
}

LevelFetch::LevelFetch(const Context& context, int lev, Reports reports)
    : context_(context), lev_(lev), reports_(std::move(reports)) {
  // Started last, because address() and the handlers use the members set above.
  request_ = context.services.network.fetch(
      address(), runtime::kLargestPackage,
      {.onProgress = std::bind_front(&LevelFetch::progressHandler, this),
       .onComplete = std::bind_front(&LevelFetch::onBytesComplete, this),
       .onFailure = std::bind_front(&LevelFetch::ioErrorHandler, this)});
}

std::string LevelFetch::address() const {
  const Settings& settings = context_.settings;
  const std::string file = "level" + std::to_string(lev_) + ".pack";
  // Level 10 is read from the folder, level 11 comes from the server.
  if (lev_ <= kShippedLevels) return settings.levelFolder / file;
  return addressUnder(settings.levelServer, {file});
}

void LevelFetch::progressHandler(std::size_t loaded, std::size_t total) const {
  // Adding half the total rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67. The
  // total is the divisor, so it must not be zero.
  const auto percent = static_cast<int>((loaded * 100 + total / 2) / total);
  reports_.onProgress(percent);
  context_.services.console.print("tttt-->" + std::to_string(percent));
}

void LevelFetch::onBytesComplete(std::string bytes) const {
  if (lev_ > kShippedLevels) {
    const auto& digests = context_.settings.levelDigests;
    const auto expected = digests.find(lev_);
    // A level without a listed digest is refused, so a new download needs its entry in the
    // settings.
    if (expected == digests.end()) return ioErrorHandler("no digest is known for " + address());
    if (expected->second != platform::sha256Hex(bytes)) {
      return ioErrorHandler(address() + " does not have the expected digest");
    }
  }
  reports_.onBytes(std::move(bytes));
}

void LevelFetch::ioErrorHandler(const std::string& cause) const {
  // The cause goes to the console alone; the owner learns only that the fetch failed.
  context_.services.console.print("ioErrorHandler: " + cause);
  reports_.onFailure();
}

}  // namespace latchkey::shell
