#pragma once

#include "runtime/level.h"
#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// The magnifier of a room: it flashes a marker over each spot that still has something to give.
class HotSpotHighlighter {
 public:
  HotSpotHighlighter(Scene& scene, stage::Clip& chrome);

  void enter(const View& view, stage::Node& viewNode);

 private:
  void flashMarkers();

  Scene& scene_;
  stage::Clip& button_;
  stage::Node* markers_ = nullptr;  // in the view shown
};

}  // namespace latchkey::runtime
