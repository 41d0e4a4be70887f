/*
 * Hands out shared bitmaps by asset and variant, making one on a miss and evicting the least
 * recently used to keep to a byte budget. Uses are ordered by a running counter, and whatever
 * removes an entry also has to take its cost off bytes_.
 */
#include "platform/raster/bitmap_cache.h"

#include <algorithm>

namespace latchkey::platform {
namespace {

// Charged for every entry, so that the number of tiny and empty bitmaps is bounded too.
constexpr std::size_t kEntryCost = 4096;

}  // namespace

std::shared_ptr<const Bitmap> BitmapCache::get(const AssetRef& asset, const std::string& variant,
                                               const std::function<Bitmap()>& make) {
  Key key{asset.get(), variant};
  if (const auto found = entries_.find(key); found != entries_.end()) {
    if (found->second.source.lock() == asset) {
      found->second.lastUse = ++uses_;
      return found->second.bitmap;
    }
    forgetOrphans();  // a new asset has taken a dead one's address
  }

  // `make` may insert or evict entries, so no iterator is held across it and room is made
  // afterwards.
  auto bitmap = std::make_shared<const Bitmap>(make());
  const std::size_t cost = bitmap->bytes() + kEntryCost;
  makeRoom(cost);
  bytes_ += cost;
  entries_.emplace(std::move(key), Entry{bitmap, asset, cost, ++uses_});
  return bitmap;
}

bool BitmapCache::touch(const AssetRef& asset, const std::string& variant) {
  const auto found = entries_.find({asset.get(), variant});
  if (found == entries_.end() || found->second.source.lock() != asset) return false;
  found->second.lastUse = ++uses_;
  return true;
}

void BitmapCache::forgetOrphans() {
  std::erase_if(entries_, [this](const auto& each) {
    // Entries made from no asset have an expired source as well; their null key keeps them.
    const bool orphan = each.first.first != nullptr && each.second.source.expired();
    if (orphan) bytes_ -= each.second.cost;
    return orphan;
  });
}

void BitmapCache::makeRoom(std::size_t cost) {
  // A bitmap larger than the whole budget empties the cache and is still stored. Callers holding
  // an evicted bitmap keep it alive.
  while (!entries_.empty() && bytes_ + cost > budget_) {
    const auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    bytes_ -= oldest->second.cost;
    entries_.erase(oldest);
  }
}

}  // namespace latchkey::platform
