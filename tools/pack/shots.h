#pragma once

#include "tools/pack/rooms.h"
#include "tools/pack/shorthand.h"

namespace latchkey::pack {

// Replaces each <shot> in a drawing with a still picture of the view that it asks for.
void takeShots(Element& drawing, const Rooms& rooms, Resources& resources);

}  // namespace latchkey::pack
