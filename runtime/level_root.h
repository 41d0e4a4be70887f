#pragma once

#include <string>
#include <vector>

#include "runtime/host.h"
#include "runtime/inventory.h"
#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// A running level: its scene, its coin panels and its link to the shell.
class LevelRoot : public stage::Behaviour {
 public:
  // Adds an unnamed node to `container`. Removing that node unloads the level.
  static LevelRoot& mount(stage::Node& container, Level level, int number, LevelServices services,
                          LevelParent* theParent);

  LevelRoot(stage::Node& node, Host host);

  stage::Node& node() const { return node_; }
  // Its label is "start" on the start menu and "end" once the level is finished.
  stage::Clip& gameMc() const;
  Scene& scene() const { return *scene_; }

  bool locked() const { return !gameMc().inputEnabled(); }
  std::vector<std::string> flagsSet() const;
  // From the first slot on.
  std::vector<Stack> stacks() const;

 private:
  // Links the level to the shell.
  void onAdded() const;

  stage::Node& node_;
  Host host_;
  stage::Symbol timeline_;
  Scene* scene_ = nullptr;
};

}  // namespace latchkey::runtime
