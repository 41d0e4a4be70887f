#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/level_parent.h"
#include "runtime/level_root.h"
#include "runtime/puzzle_kinds.h"
#include "shell/context.h"
#include "shell/level_fetch.h"
#include "shell/music.h"
#include "shell/network_check.h"

namespace latchkey::shell {

// What every level is given.
struct LevelSupplies {
  const runtime::Package& chrome;
  const runtime::PuzzleKinds& kinds;
  runtime::LevelParent& theParent;
};

// The game page: loads the chosen level, hosts it, and records its end.
class LevelHost {
 public:
  LevelHost(Context& context, LevelSupplies supplies, Music& music, NetworkCheck& networkCheck)
      : context_(context), supplies_(supplies), music_(music), networkCheck_(networkCheck) {}

  void enter();
  // Cancels a load and releases a level, if there is one, and stores nothing.
  void leaveFor(Page page);
  // Called whenever the page lets go of its level or its load, by the level's end or by leaving.
  void whenReleased(std::function<void()> listener) { whenReleased_ = std::move(listener); }
  // Starts the music, if it is switched on and a level is hosted.
  void soundfun();

  // Null while none is hosted.
  runtime::LevelRoot* level() const { return level_; }

 private:
  void startFuncw();  // starts the fetch
  void makeLevel(std::string bytes);
  // The level did not come: the page says why, blaming the network only when the probe does.
  void loadFailed() const;
  void onChildComplete(runtime::Level made);
  void checkLastFrame();
  void endLevel();

  Context& context_;
  LevelSupplies supplies_;
  Music& music_;
  NetworkCheck& networkCheck_;
  std::optional<LevelFetch> fetch_;
  runtime::LevelRoot* level_ = nullptr;
  std::function<void()> whenReleased_ = [] {};
};

}  // namespace latchkey::shell
