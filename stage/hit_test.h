#pragma once

#include <optional>

#include "stage/node.h"

namespace latchkey::stage {

// The element on which a press at `onPage` lands: the foremost touchable one or, where there is
// none, the foremost named one. Pictures that take no input never stand in the way.
Node* targetAt(Node& root, Point onPage);

// A point near the element's centre where a press lands on it or inside it.
std::optional<Point> pointOn(const Node& element);

}  // namespace latchkey::stage
