/*
 * Reads the two package files whole and joins them with the puzzle kinds; a file that cannot be
 * opened or parsed ends in an exception that names it.
 */
#include "app/assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "levels/kinds.h"

namespace latchkey::app {
namespace {

runtime::Package load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  auto package = runtime::loadPackage(std::move(bytes).str());
  if (!package) throw std::runtime_error(file.string() + ": " + package.fault().text());
  return std::move(*package);
}

}  // namespace

shell::Assets loadAssets(const std::filesystem::path& folder) {
  return {load(folder / "shell.pack"), load(folder / "chrome.pack"), levels::allKinds()};
}

// The result refers into `assets`, which must outlive it. An icon with no children, or whose first
// child is not a picture, throws.
const platform::Picture& windowIcon(const shell::Assets& assets) {
  return std::get<stage::PictureArt>(assets.shell.library.get("icon").children.at(0).art).picture;
}

}  // namespace latchkey::app
