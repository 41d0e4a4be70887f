#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/asset.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// Keeps the most recently used bitmaps within a budget of bytes.
class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budget) : budget_(budget) {}

  // `variant` tells apart the bitmaps made from one asset; `asset` is null for those made from
  // none. `make` may itself use the cache.
  std::shared_ptr<const Bitmap> get(const AssetRef& asset, const std::string& variant,
                                    const std::function<Bitmap()>& make);

  // Whether the bitmap is kept. If it is, this counts as a use.
  bool touch(const AssetRef& asset, const std::string& variant);

  // Drops what was made from assets that are gone.
  void forgetOrphans();

  // Lets the least recently used go until `cost` more bytes fit, as before making that much anew.
  void makeRoom(std::size_t cost);

  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::pair<const Asset*, std::string>;
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::weak_ptr<const Asset> source;
    std::size_t cost = 0;
    std::uint64_t lastUse = 0;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
  std::map<Key, Entry> entries_;
};

}  // namespace latchkey::platform
