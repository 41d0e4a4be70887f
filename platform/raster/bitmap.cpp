#include "platform/raster/bitmap.h"

#include <sys/mman.h>

#include <new>

namespace latchkey::platform {

Bitmap::Bitmap(int width, int height, bool opaque)
    : width_(width), height_(height), opaque_(opaque) {
  // Touching a room's worth of fresh memory in small pages can take longer than decoding the room.
  constexpr std::size_t kHugePage = 2 << 20;
  const bool large = bytes() >= kHugePage;
  const std::size_t alignment = large ? kHugePage : alignof(std::max_align_t);
  const std::size_t size = (bytes() / alignment + 1) * alignment;
  pixels_.reset(static_cast<std::uint32_t*>(std::aligned_alloc(alignment, size)));
  if (!pixels_) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (large) madvise(pixels_.get(), size, MADV_HUGEPAGE);
#endif
}

}  // namespace latchkey::platform
