#pragma once

#include <optional>
#include <set>

#include "runtime/kit/holding_puzzle.h"

namespace latchkey::runtime {

// Each handle v<k> slides along one axis, and sets off its indicator when let go on hitmc<k>.
class AxisSliderPuzzle : public HoldingPuzzle {
 public:
  enum class Style {
    stays,    // a handle stays where it is left, and is gone once it is on its target
    springs,  // a handle always goes back to its start
    selects,  // it springs too, and only the last indicator shows; there is nothing to solve
  };
  struct Handle {
    bool vertical = false;
    double low = 0;  // of the pointer, in the member's own units
    double high = 0;
    std::string indicator;
    std::optional<Flag> flag;  // stored as soon as this handle is placed
  };
  struct Rules {
    Style style = Style::stays;
    std::vector<Handle> handles;
  };
  static Rules read(const Field& field, Phase& phase);

  AxisSliderPuzzle(const PuzzleSite& site, const Rules& rules)
      : HoldingPuzzle(site), rules_(rules) {}

  void showDone() override;

 private:
  void startfun() override { startfunn("v", handles()); }
  void finopen1() override;
  void movefun(int k, stage::Clip& held, Point pointer) override;
  void itemfuns2(int k, stage::Clip& held) override;
  // Opens the puzzle if every target has been reached.
  void successfun();
  void showSeated(int k);
  int handles() const { return static_cast<int>(rules_.handles.size()); }
  const Handle& handle(int k) const { return rules_.handles[static_cast<size_t>(k - 1)]; }

  const Rules& rules_;
  std::set<int> reached_;
};

}  // namespace latchkey::runtime
