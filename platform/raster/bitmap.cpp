#include "platform/raster/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace latchkey::platform {
namespace {

// Touching a room's worth of fresh memory in small pages can take longer than decoding the room.
constexpr std::size_t kHugePage = 2 << 20;

std::size_t roundedUp(std::size_t bytes, std::size_t step) {
  return (bytes + step - 1) / step * step;
}

// `bytes` of fresh memory that starts on a huge page, or null.
std::uint32_t* mapAligned(std::size_t bytes) {
  const std::size_t spare = kHugePage;
  void* const mapping =
      mmap(nullptr, bytes + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return nullptr;
  auto* const start = static_cast<std::byte*>(mapping);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  const std::size_t head = roundedUp(address, kHugePage) - address;
  if (head > 0) munmap(start, head);
  if (spare - head > 0) munmap(start + head + bytes, spare - head);
#ifdef MADV_HUGEPAGE
  madvise(start + head, bytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<std::uint32_t*>(start + head);
}

}  // namespace

void PixelRelease::operator()(std::uint32_t* pixels) const {
  if (mapped > 0) {
    munmap(pixels, mapped);
  } else {
    std::free(pixels);
  }
}

Bitmap::Bitmap(int width, int height, bool opaque)
    : width_(width), height_(height), opaque_(opaque) {
  if (bytes() >= kHugePage) {
    const std::size_t size = roundedUp(bytes(), kHugePage);
    pixels_ = {mapAligned(size), PixelRelease{size}};
  } else {
    pixels_.reset(static_cast<std::uint32_t*>(std::malloc(std::max<std::size_t>(bytes(), 1))));
  }
  if (!pixels_) throw std::bad_alloc();
}

}  // namespace latchkey::platform
