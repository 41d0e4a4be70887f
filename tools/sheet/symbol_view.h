#pragma once

#include <span>
#include <string_view>

#include "platform/canvas.h"
#include "stage/clip.h"
#include "tools/sheet/options.h"

namespace latchkey::sheet {

// Draws the symbols of `subject`, whose names are joined by "+", over a backdrop that shows what is
// translucent. Throws std::out_of_range when the library lacks one of them.
void drawSymbols(platform::Canvas& canvas, const stage::Library& library, std::string_view subject,
                 int language, std::span<const Tweak> tweaks);

void applyTweaks(stage::Clip& symbol, std::span<const Tweak> tweaks);

}  // namespace latchkey::sheet
