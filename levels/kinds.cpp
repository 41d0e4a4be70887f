#include "levels/kinds.h"

#include "levels/level01/adjacent_swap_puzzle.h"

namespace latchkey::levels {

runtime::PuzzleKinds allKinds() {
  auto kinds = runtime::PuzzleKinds::kit();
  kinds.add<AdjacentSwapPuzzle>("AdjacentSwapPuzzle");
  return kinds;
}

}  // namespace latchkey::levels
