#pragma once

#include "runtime/kit/puzzle.h"

// The props that need no item.
namespace latchkey::runtime {

// Opens with a click on its child mc. Covers are openables too.
class Openable : public Puzzle {
 public:
  struct Rules {};
  static Rules read(const Field& field, Phase& phase);

  Openable(const PuzzleSite& site, const Rules& /*rules*/) : Puzzle(site) {}

 private:
  void startfun() override;
};

// Goes for good with a click on its child btn.
class OneClickObstacle : public Puzzle {
 public:
  struct Rules {};
  static Rules read(const Field& field, Phase& phase);

  OneClickObstacle(const PuzzleSite& site, const Rules& /*rules*/) : Puzzle(site) {}

  void showDone() override { clip().hide(); }

 private:
  void startfun() override;
};

// An item that lies inside another picture and hands itself over.
class NestedCollectable : public Puzzle {
 public:
  struct Rules {
    int item = 0;
    std::string child;
  };
  static Rules read(const Field& field, Phase& phase);

  NestedCollectable(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showDone() override;

 private:
  void startfun() override;
  // The click that picks it up.
  void takeFunt();

  const Rules& rules_;
};

// Has no controls and sets nothing. It shows the flags as they stood on entry, and moves only when
// another member opens it, or on the visit whose entry set its flags, so that what looking did is
// seen. Mirrors, input-release animations and self-starting exit doors are such.
class Follower : public Puzzle {
 public:
  struct Rules {};
  static Rules read(const Field& /*field*/, Phase& /*phase*/) { return {}; }
  static Rules readExitDoor(const Field& field, Phase& phase);

  Follower(const PuzzleSite& site, const Rules& /*rules*/) : Puzzle(site) {}
};

}  // namespace latchkey::runtime
