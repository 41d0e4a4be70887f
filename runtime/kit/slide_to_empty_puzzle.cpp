/*
 * Decides which tile may slide into which empty cell, by one press or by two. `waysFrom` lists the
 * empty neighbours of a tile, and `click_fun` turns presses into a move for the tile board, with
 * `st` keeping the marked cell between two presses.
 */
#include "runtime/kit/slide_to_empty_puzzle.h"

#include <algorithm>

#include "runtime/package.h"

namespace latchkey::runtime {

SlideToEmptyPuzzle::Rules SlideToEmptyPuzzle::read(const Field& field, Phase& phase) {
  const bool twoPresses = field["presses"].integerOr(1, 1, 2) == 2;
  Rules rules{TileBoard::read(field, phase, twoPresses ? "a" : "q", Part::Use::touched)};
  rules.genarr = readNeighbours(field["genarr"], rules.start.size());
  rules.empty = field["empty"].integer(1, kMostFrames);
  // Without an empty cell at the start no tile could ever move.
  field["empty"].require(std::ranges::count(rules.start, rules.empty) > 0, "is on no cell");
  rules.twoPresses = twoPresses;
  rules.showsWays = field["showsWays"].isTrue();
  return rules;
}

std::vector<int> SlideToEmptyPuzzle::waysFrom(int k) const {
  std::vector<int> ways;
  if (tileOn(k) == rules_.empty) return ways;
  std::ranges::copy_if(rules_.genarr[static_cast<size_t>(k - 1)], std::back_inserter(ways),
                       [this](int other) { return tileOn(other) == rules_.empty; });
  return ways;
}

void SlideToEmptyPuzzle::click_fun(int k) {
  if (!rules_.twoPresses) {
    const auto ways = waysFrom(k);
    // With several empty neighbours the tile goes to the one that its cell lists first.
    if (!ways.empty()) move({{k, ways.front()}}, rules_.empty);
  } else if (const int marked = std::exchange(st, 0); marked != 0) {
    // The mark is gone whatever the second press hits, so a press on a cell that is no way out
    // only cancels.
    unmarkAll();
    if (std::ranges::count(waysFrom(marked), k) > 0) move({{marked, k}}, rules_.empty);
  } else if (tileOn(k) != rules_.empty) {
    st = k;
    mark(k);
    for (const int way : rules_.showsWays ? waysFrom(k) : std::vector<int>()) mark(way);
  }
}

}  // namespace latchkey::runtime
