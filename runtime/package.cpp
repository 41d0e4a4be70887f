/*
 * Turns the bytes of a package into its art and sounds, or into a fault that says where and why it
 * was refused. The archive is opened first, then the manifest is parsed, and each picture and
 * sound it names is checked for presence and size. What comes out are assets that read their entry
 * on demand. Checks throw ManifestError from any depth, and loadPackage turns it into a result.
 */
#include "runtime/package.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "runtime/archive.h"
#include "runtime/symbol_reader.h"

namespace latchkey::runtime {
namespace {

constexpr size_t kLargestManifest = size_t{4} << 20;
constexpr size_t kLargestPicture = size_t{4} << 20;
constexpr size_t kLargestSound = size_t{24} << 20;
constexpr size_t kMostPictures = 20'000;
// This limits the area apart from the sides: 4096 by 2048 just fits, 4096 by 4096 does not.
constexpr int kMostPixels = 8 << 20;
constexpr int kDeepestJson = 16;

nlohmann::json parseManifest(const Archive& archive) {
  const auto text = archive.read("manifest.json", kLargestManifest);
  if (!text) throw ManifestError({"", "the manifest is missing, damaged or too large"});
  // Counted by hand, since the parser's own hook makes it several times slower.
  int depth = 0;
  // Brackets inside a text are not nesting and must not count.
  bool inText = false;
  for (size_t i = 0; i < text->size(); ++i) {
    const char c = (*text)[i];
    if (inText && c == '\\') {
      // Skips the escaped character, so that \" does not end the text.
      ++i;
    } else if (c == '"') {
      inText = !inText;
    } else if (!inText && (c == '[' || c == '{')) {
      if (++depth > kDeepestJson) throw ManifestError({"", "the manifest is nested too deeply"});
    } else if (!inText && (c == ']' || c == '}')) {
      --depth;
    }
  }
  // With exceptions off, broken JSON gives a discarded value. That is no object either, so one
  // test catches both cases.
  auto manifest = nlohmann::json::parse(*text, nullptr, false);
  if (!manifest.is_object()) throw ManifestError({"", "the manifest is not a JSON object"});
  return manifest;
}

platform::AssetRef assetOf(const std::shared_ptr<Archive>& archive, const std::string& entry,
                           size_t most, const Field& namedBy) {
  // A missing entry counts as one byte over the limit, so it fails the same test as one that is
  // too large.
  if (archive->sizeOf(entry).value_or(most + 1) > most) {
    namedBy.fail(entry + " is missing or too large");
  }
  // The reader shares ownership of the archive, which therefore lives as long as an asset made
  // from it. A read that fails later gives empty bytes instead of an error.
  return std::make_shared<platform::Asset>(
      platform::Asset{[archive, entry, most] { return archive->read(entry, most).value_or(""); }});
}

// Each is its size and then its solid part, in pixels; and, for a picture cut into bands, the
// height of every band but the last, which has the rows that are left.
std::vector<stage::PictureArt> readPictures(const Field& list,
                                            const std::shared_ptr<Archive>& archive) {
  std::vector<stage::PictureArt> pictures;
  size_t files = 0;
  for (const Field& field : list.items(kMostPictures)) {
    const auto n = field.numbers(6, 7, kLongestPictureSide);
    field.require(n[0] >= 1 && n[1] >= 1 && n[0] * n[1] <= kMostPixels, "is too large a picture");
    // Entries are numbered by place in the list, so the order of the manifest has to match the
    // file names.
    const std::string entry = "pictures/" + std::to_string(pictures.size());
    platform::Picture picture{nullptr, static_cast<int>(n[0]), static_cast<int>(n[1])};
    if (n.size() == 7) {
      const double rows = n[6];
      field.require(rows >= kBandRows && rows < n[1] && std::fmod(rows, kBandRows) == 0,
                    "has bands that are not a multiple of " + std::to_string(kBandRows) +
                        " rows and lower than the picture");
      picture.bandRows = static_cast<int>(rows);
      // Rounds up, so that the leftover rows get a band: a height of 100 in bands of 32 gives (100
      // + 31) / 32 = 4, the last with 4 rows.
      const int bands = (picture.pixelHeight + picture.bandRows - 1) / picture.bandRows;
      for (int band = 0; band < bands; ++band) {
        picture.bands.push_back(
            assetOf(archive, entry + "-" + std::to_string(band) + ".webp", kLargestPicture, field));
      }
      picture.asset = picture.bands.front();
    } else {
      picture.asset = assetOf(archive, entry + ".webp", kLargestPicture, field);
    }
    // The limit on the list counts pictures, but one picture can be many bands, so files are
    // counted as well.
    files += std::max<size_t>(1, picture.bands.size());
    field.require(files <= kMostPictures, "makes too many picture files");
    const Affine toUnits = Affine::scaling(1.0 / kPixelsPerUnit, 1.0 / kPixelsPerUnit);
    pictures.push_back({std::move(picture), toUnits(Rect{0, 0, n[0], n[1]}),
                        toUnits(Rect{n[2], n[3], n[4], n[5]})});
  }
  return pictures;
}

}  // namespace

platform::AssetRef Package::sound(std::string_view name) const {
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second;
}

Result<Package> loadPackage(std::string bytes, const ManifestReader& readMore) {
  if (bytes.size() > kLargestPackage) return Fault{"", "the package is too large"};
  const auto archive = Archive::open(std::move(bytes));
  if (!archive) return Fault{"", "the package is not a zip file"};
  try {
    const nlohmann::json json = parseManifest(*archive);
    const Field manifest(json);
    manifest["version"].integer(kManifestVersion, kManifestVersion);
    Package package;
    package.library = readLibrary(manifest, readPictures(manifest["pictures"], archive));
    for (const Field& sound : manifest["sounds"].items()) {
      package.sounds[sound.name()] =
          assetOf(archive, "sounds/" + sound.name() + ".wav", kLargestSound, sound);
    }
    // Runs last, when the library and the sounds are filled in, and inside the try, so that a
    // ManifestError from it becomes a fault too.
    if (readMore) readMore(manifest, package);
    return package;
  } catch (const ManifestError& error) {
    return error.fault();
  }
}

}  // namespace latchkey::runtime
