#pragma once

#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// A resizable window that shows frames stretched to fit it exactly.
class SdlWindow {
 public:
  // Throws std::runtime_error, with a message of one line, when there is no display.
  explicit SdlWindow(const std::string& title);
  ~SdlWindow();

  void setIcon(const Picture& icon);
  void setHandCursor(bool hand);
  // `frame` is opaque and of the same size every time; only its pixels in `changed` (whole
  // pixels) are new since the last one, unless the window's own picture was lost.
  void present(const Bitmap& frame, const Rect& changed);

  // In the units of mouse positions, which on a high-DPI display are not pixels.
  Point size() const;
  bool minimised() const;
  // The time between two refreshes of its display.
  Elapsed refreshPeriod() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace latchkey::platform
