#pragma once

#include <array>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Five columns of five marks. `bt1` and `bt2` move the selector `bt3` from column to column, and a
// press on the selector lights the next mark under it. It is won when all are lit.
class SelectorFillPuzzle : public runtime::Puzzle {
 public:
  struct Rules {};
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  SelectorFillPuzzle(const runtime::PuzzleSite& site, const Rules& /*rules*/) : Puzzle(site) {}

  void showFresh() override;
  void showDone() override;

 private:
  static constexpr int kColumns = 5;
  static constexpr int kMarks = 5;  // in a column

  void startfun() override;
  // A press on button k.
  void click_fun(int k);
  void showMarks() const;

  std::array<int, kColumns> hit{};  // the marks lit in each column
};

}  // namespace latchkey::levels
