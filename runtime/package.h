#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/asset.h"
#include "runtime/field.h"
#include "runtime/result.h"
#include "stage/symbol.h"

namespace latchkey::runtime {

inline constexpr int kManifestVersion = 1;
inline constexpr size_t kLargestPackage = size_t{32} << 20;
inline constexpr int kLongestPictureSide = 4096;  // pixels
inline constexpr int kMostFrames = 400;
inline constexpr int kBandRows = 16;  // a picture's bands are a multiple of this high

// The art and the sounds of one package file: a zip of "manifest.json", "pictures/<index>.webp" (or
// "pictures/<index>-<band>.webp" for each band of a picture cut into bands) and
// "sounds/<name>.wav".
struct Package {
  stage::Library library;
  std::map<std::string, platform::AssetRef, std::less<>> sounds;

  // Null when there is no such sound.
  platform::AssetRef sound(std::string_view name) const;
};

// Reads more of a manifest, once the art in it has been found sound.
using ManifestReader = std::function<void(const Field& manifest, const Package& package)>;

// Checks the whole manifest. Pictures and sounds are read only when they are first used.
Result<Package> loadPackage(std::string bytes, const ManifestReader& readMore = {});

}  // namespace latchkey::runtime
