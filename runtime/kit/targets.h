#pragma once

#include "runtime/kit/puzzle.h"

// The props on which items are dropped. Their rules are the level's item-use rules.
namespace latchkey::runtime {

// Changes when one item is dropped on it.
class ItemFedTarget : public Puzzle {
 public:
  enum class Use { unit, stack, keep };
  struct Rules {
    int item = 0;
    Use use = Use::unit;
    int count = 0;  // if not 0, the stack must be of just this size
  };
  static Rules read(const Field& field, Phase& phase);

  ItemFedTarget(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  bool take(const Drop& drop) override;

 private:
  const Rules& rules_;
};

// A target that rattles when its child mc is clicked, and takes its item even then.
class RattleLock : public ItemFedTarget {
 public:
  struct Rules : ItemFedTarget::Rules {
    Flag tapped;
  };
  static Rules read(const Field& field, Phase& phase);

  RattleLock(const PuzzleSite& site, const Rules& rules)
      : ItemFedTarget(site, rules), tapped_(rules.tapped) {}

 private:
  void startfun() override;
  void rattle();

  Flag tapped_;
};

// A board whose slots s1, s2 and so on each take one unit and set one flag.
class SlotReceiver : public Puzzle {
 public:
  struct Rules {
    std::vector<int> items;   // for each slot; none on a board that only shows another
    bool wholeBoard = false;  // a drop anywhere on the board counts
  };
  static Rules read(const Field& field, Phase& phase);

  SlotReceiver(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override { showFresh(); }
  bool take(const Drop& drop) override;

 private:
  const Rules& rules_;
};

}  // namespace latchkey::runtime
