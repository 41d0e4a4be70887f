/*
 * Builds the collection of puzzle kinds that loadAssets() puts among the shell's assets, by
 * starting from the kit's own and adding those of single levels.
 */
#include "levels/kinds.h"

#include "levels/level01/adjacent_swap_puzzle.h"
#include "levels/level02/selector_fill_puzzle.h"
#include "levels/level02/toggle_grid_puzzle.h"
#include "levels/level02/triple_selection_puzzle.h"
#include "levels/level03/maze_walker_puzzle.h"
#include "levels/level03/sliding_block_puzzle.h"
#include "levels/level08/press_count_lock.h"

namespace latchkey::levels {

runtime::PuzzleKinds allKinds() {
  auto kinds = runtime::PuzzleKinds::kit();
  // Each class is registered under a string equal to its own name, so renaming a class does not by
  // itself change the registered name.
  kinds.add<AdjacentSwapPuzzle>("AdjacentSwapPuzzle");
  kinds.add<SelectorFillPuzzle>("SelectorFillPuzzle");
  kinds.add<ToggleGridPuzzle>("ToggleGridPuzzle");
  kinds.add<TripleSelectionPuzzle>("TripleSelectionPuzzle");
  kinds.add<MazeWalkerPuzzle>("MazeWalkerPuzzle");
  kinds.add<SlidingBlockPuzzle>("SlidingBlockPuzzle");
  kinds.add<PressCountLock>("PressCountLock");
  return kinds;
}

}  // namespace latchkey::levels
