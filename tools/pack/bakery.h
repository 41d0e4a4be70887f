#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/layer.h"
#include "tools/pack/shorthand.h"

namespace latchkey::pack {

// Turns layers into pictures, on several threads. A picture is kept on disk under the digest of
// all that it is made from, so only what has changed is ever painted again.
class Bakery {
 public:
  Bakery(const Resources& resources, std::filesystem::path cache)
      : resources_(resources), cache_(std::move(cache)) {}

  // Equal layers get the same ticket.
  size_t order(Layer layer);
  // Gives the number of pictures that were not in the cache.
  size_t bakeAll(unsigned threads);
  const BakedPicture& picture(size_t ticket) const { return orders_.at(ticket).baked; }

 private:
  struct Order {
    Layer layer;
    std::filesystem::path file;
    BakedPicture baked;
  };

  std::string recipeOf(const std::vector<Piece>& pieces) const;

  const Resources& resources_;
  std::filesystem::path cache_;
  std::vector<Order> orders_;
  std::map<std::string, size_t> tickets_;
};

}  // namespace latchkey::pack
