#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tools/pack/element.h"
#include "tools/pack/layer.h"

namespace latchkey::pack {

// A symbol whose pictures are not painted yet. `symbol` and `placement` hold what the manifest
// will.
struct Draft {
  struct Child {
    Json placement = Json::object();
    std::unique_ptr<Layer> layer;
    std::unique_ptr<Draft> draft;
    Rect reach;  // all that it may ever cover
  };

  Json symbol = Json::object();
  std::vector<Child> children;
};

// Cuts a drawing into as few pictures as its named and moving parts allow. With a `crop`, what can
// never be seen inside it is left out.
Draft slice(const Element& drawing, const std::optional<Rect>& crop);

// The first <hit> without a name inside a named element, and its box in that element's units.
struct TouchArea {
  const Element* hit;
  Rect box;
};
std::optional<TouchArea> touchAreaOf(const Element& element);

}  // namespace latchkey::pack
