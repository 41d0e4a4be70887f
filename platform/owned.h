#pragma once

#include <memory>

namespace latchkey::platform {

template <auto release>
struct ReleaseWith {
  void operator()(auto* resource) const { release(resource); }
};

// Owns a C library's object: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <typename T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace latchkey::platform
