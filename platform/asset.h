#pragma once

#include <functional>
#include <memory>
#include <string>

namespace latchkey::platform {

// An encoded picture or sound that is read only when it is needed. Its address is its identity:
// a cache keeps a weak pointer, and forgets what it decoded once the asset is gone.
struct Asset {
  // The encoded bytes; empty when they cannot be read.
  std::function<std::string()> read;
};

using AssetRef = std::shared_ptr<const Asset>;

}  // namespace latchkey::platform
