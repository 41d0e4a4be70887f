#pragma once

#include <cairo.h>

#include "tools/pack/element.h"

namespace latchkey::pack {

// Shapes a <label> in its language, wraps and shrinks it until it fits its box, and paints it.
// A text that cannot fit, or that needs a glyph which no font has, is a SourceError.
void paintLabel(cairo_t* context, const Element& label);

}  // namespace latchkey::pack
