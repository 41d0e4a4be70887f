#pragma once

#include "runtime/level.h"
#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// The hint button and the hint box. Views that share a number share one purchase.
class Hints {
 public:
  Hints(Scene& scene, stage::Clip& chrome);

  // Decides whether the button shows. It never does in a view without a page.
  void enter(const View& view);

 private:
  // A press of the hint button.
  void hintviewfun();
  void showPage(const View& view);

  Scene& scene_;
  stage::Clip& hint_btn;
  stage::Clip& hintbox;
  stage::Node& page_;
};

}  // namespace latchkey::runtime
