#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data.h"
#include "runtime/kit/member_rules.h"
#include "runtime/puzzle_kinds.h"
#include "stage/clip.h"

namespace latchkey::runtime {

using namespace std::chrono_literals;

class Member;
class Scene;

struct PuzzleSite {
  Member& member;
  const Phase& phase;
};

// An item that the player has let go of.
struct Drop {
  int item = 0;
  int count = 0;  // of its stack
  Rect bounds;    // of its icon, on the page
};

// The behaviour of one phase of a member, for one visit. A family derives from it.
//
// The two `show` functions set the look only. They also run for scenery and for phases that are not
// the present one, where any part may be missing. From `startfun` until the phase is left, all the
// parts that the family's `read` asked for are there.
class Puzzle {
 public:
  explicit Puzzle(const PuzzleSite& site) : member_(site.member), phase_(site.phase) {}
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;
  virtual ~Puzzle() = default;

  virtual void showFresh() {}
  virtual void showDone() {}
  // Whether the puzzle takes the item.
  virtual bool take(const Drop& /*drop*/) { return false; }

  void enter();
  void leave();

 protected:
  // Starts play: hooks the controls.
  virtual void startfun() {}
  // The last step of a win, and all that a skip does: records the win and opens.
  virtual void finopen1();

  Scene& scene() const;
  const Data& data() const;
  stage::Clip& clip() const;
  const Phase& phase() const { return phase_; }
  bool prerequisiteHolds() const { return data().holds(phase_.needs); }
  bool won() const { return won_; }
  // False once the member has moved on, which the actions of a win may make it do.
  bool present() const { return work_ != nullptr; }
  // A node in the page's units that lasts as long as the phase. Delays and passing things go here.
  stage::Node& work() const { return *work_; }

  stage::Clip* part(std::string_view name) const { return clip().findClip(name); }
  stage::Clip* part(std::string_view prefix, int k) const { return part(numbered(prefix, k)); }
  // A part that the family asked for, while the phase is the present one.
  stage::Clip& needed(std::string_view prefix, int k) const {
    return clip().clip(numbered(prefix, k));
  }
  // Does nothing if the part is missing.
  void showFrame(std::string_view prefix, int k, int frame) const;
  // A button taken by a press: it shows its second face, pressed in, for a moment, and then its
  // first again.
  void sinkUnderPress(std::string_view prefix, int k) const;

  // Makes a part a button until `unhook`, or until the phase is left.
  void hook(std::string_view name, stage::Input input, std::function<void()> action);
  void hookEach(std::string_view prefix, int count, stage::Input input,
                const std::function<void(int k)>& action);
  // How a lock's buttons answer a press before the lock hears of it.
  struct ButtonFeel {
    bool sounds = true;  // the click, when the press counts for nothing
    bool sinks = false;  // every press sinks the button for a moment
  };
  // Makes parts `prefix`1 to `prefix``count` the buttons of a lock. A press while the lock still
  // waits for its clue counts for nothing and does not reach `press`; but the button still sinks
  // under it and rises, where it has a pressed face, so that it is not taken for dead.
  void hookButtons(std::string_view prefix, int count, ButtonFeel feel,
                   const std::function<void(int k)>& press);
  void unhook();
  // The bounds of all that is hooked.
  Rect hookedBounds() const;

  // Stores the flags and takes the items, once. From here on the win cannot be lost.
  void recordWin();
  void openAfter(stage::Duration delay);
  // How a lock opens: input off, controls dead, win recorded, and the opening after the delay.
  void solveLock();
  // How a prop opens, if its prerequisite holds: the same, but the input stays on.
  void openIfAllowed();

 private:
  void offerSkip();

  Member& member_;
  const Phase& phase_;
  stage::Node* work_ = nullptr;
  std::vector<std::pair<std::string, stage::Input>> hooked_;
  bool won_ = false;
};

}  // namespace latchkey::runtime
