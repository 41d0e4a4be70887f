#pragma once

#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// Play, Continue, the box that asks which of the two is meant, and the links to outside pages.
class StartMenu : public stage::Behaviour {
 public:
  StartMenu(Scene& scene, stage::Clip& menu);

 private:
  // Play.
  void playfun();
  // New game.
  void playfun1();
  void continuefun();
  void addLinks();

  Scene& scene_;
  stage::Clip& menu_;
};

}  // namespace latchkey::runtime
