#pragma once

#include "runtime/level.h"
#include "runtime/level_parent.h"
#include "runtime/level_services.h"

namespace latchkey::runtime {

// What every part of a running level may reach. The level root owns it.
struct Host {
  Level level;
  int number = 1;
  LevelServices services;
  LevelParent* theParent = nullptr;  // null when the level runs without the shell

  const LevelRules& rules() const { return level.rules; }
  const stage::Symbol& art(std::string_view name) const { return level.package.library.get(name); }
  const stage::Symbol& chrome(std::string_view name) const {
    return services.chrome.library.get(name);
  }
};

}  // namespace latchkey::runtime
