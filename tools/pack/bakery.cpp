#include "tools/pack/bakery.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>

#include "tools/pack/extent.h"
#include "tools/pack/raster.h"

namespace latchkey::pack {
namespace {

// Change it whenever the same layer would come out differently.
constexpr std::string_view kRasterEdition = "3";
// The same for the way in which large pictures are cut into bands.
constexpr std::string_view kBandEdition = "bands 2";

// A line of numbers, and then the WebP files. The line ends with the size of the first file, or
// with that, the height of the bands and the sizes of the other bands.
std::string serialised(const BakedPicture& baked) {
  std::ostringstream out;
  out << baked.corner.x << ' ' << baked.corner.y << ' ' << baked.pixels.width << ' '
      << baked.pixels.height << ' ' << baked.solid.x << ' ' << baked.solid.y << ' '
      << baked.solid.width << ' ' << baked.solid.height;
  if (baked.webp.empty()) out << " 0";
  for (size_t i = 0; i < baked.webp.size(); ++i) {
    if (i == 1) out << ' ' << baked.bandRows;
    out << ' ' << baked.webp[i].size();
  }
  out << '\n';
  for (const std::string& file : baked.webp) out << file;
  return out.str();
}

std::optional<BakedPicture> cached(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  const std::string bytes = readFile(file);
  const size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string::npos) return std::nullopt;
  std::istringstream in(bytes.substr(0, lineEnd));
  BakedPicture baked;
  std::vector<size_t> sizes(1);
  in >> baked.corner.x >> baked.corner.y >> baked.pixels.width >> baked.pixels.height >>
      baked.solid.x >> baked.solid.y >> baked.solid.width >> baked.solid.height >> sizes[0];
  if (!in) return std::nullopt;
  if (in >> baked.bandRows) {
    for (size_t size = 0; in >> size;) sizes.push_back(size);
  }
  size_t at = lineEnd + 1;
  for (const size_t size : sizes) {
    if (size > bytes.size() - at) return std::nullopt;
    baked.webp.push_back(bytes.substr(at, size));
    at += size;
  }
  if (at != bytes.size() || (sizes.size() > 1) != (baked.bandRows > 0)) return std::nullopt;
  // A picture that was painted empty.
  if (sizes == std::vector<size_t>{0}) baked.webp.clear();
  return baked;
}

}  // namespace

std::string Bakery::recipeOf(const std::vector<Piece>& pieces) const {
  std::string recipe;
  for (const Piece& piece : pieces) {
    try {
      recipe += piece.svg + resources_.neededBy(piece.svg);
    } catch (const std::invalid_argument& error) {
      throw SourceError(piece.where, error.what());
    }
  }
  return recipe;
}

size_t Bakery::order(Layer layer) {
  std::string recipe = std::string(kRasterEdition) + toSvgPath(layer.box) + recipeOf(layer.pieces);
  if (mayBeBanded(layer.box)) recipe += kBandEdition;
  if (!layer.light.empty()) {
    recipe += toSvg(Affine::translation(layer.origin)) + recipeOf(layer.light);
  }
  const std::string digest = digestOf(recipe);
  const auto [entry, isNew] = tickets_.emplace(digest, orders_.size());
  if (isNew)
    orders_.push_back({std::move(layer), cache_ / digest.substr(0, 2) / digest.substr(2, 30)});
  return entry->second;
}

size_t Bakery::bakeAll(unsigned threads) {
  std::vector<Order*> missing;
  for (Order& order : orders_) {
    if (auto baked = cached(order.file)) {
      order.baked = std::move(*baked);
    } else {
      missing.push_back(&order);
    }
  }
  // The largest first, so that no thread is left alone with one at the end.
  std::ranges::sort(missing, std::greater{}, [](const Order* order) {
    return order->layer.box.width * order->layer.box.height;
  });
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < missing.size(); index = next++) {
      Order& order = *missing[index];
      order.baked = rasterise(order.layer, resources_);
      writeFile(order.file, serialised(order.baked));
    }
  };
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
  for (auto& worker : workers) worker.get();
  return missing.size();
}

}  // namespace latchkey::pack
