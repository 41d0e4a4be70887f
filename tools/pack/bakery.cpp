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

// A line of numbers, and then the WebP file.
std::string serialised(const BakedPicture& baked) {
  std::ostringstream out;
  out << baked.corner.x << ' ' << baked.corner.y << ' ' << baked.pixels.width << ' '
      << baked.pixels.height << ' ' << baked.solid.x << ' ' << baked.solid.y << ' '
      << baked.solid.width << ' ' << baked.solid.height << ' ' << baked.webp.size() << '\n'
      << baked.webp;
  return out.str();
}

std::optional<BakedPicture> cached(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  const std::string bytes = readFile(file);
  const size_t lineEnd = bytes.find('\n');
  std::istringstream in(bytes.substr(0, lineEnd));
  BakedPicture baked{.webp = bytes.substr(lineEnd + 1)};
  size_t size = 0;
  in >> baked.corner.x >> baked.corner.y >> baked.pixels.width >> baked.pixels.height >>
      baked.solid.x >> baked.solid.y >> baked.solid.width >> baked.solid.height >> size;
  return in && size == baked.webp.size() ? std::optional(baked) : std::nullopt;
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
