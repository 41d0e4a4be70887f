/*
 * Fills the table that leads from a kind's name in a level's rules to the code that reads its
 * rules and later builds the puzzle.
 */
#include "runtime/puzzle_kinds.h"

#include "runtime/kit/axis_slider_puzzle.h"
#include "runtime/kit/cell_selection_puzzle.h"
#include "runtime/kit/drag_to_outline_puzzle.h"
#include "runtime/kit/free_swap_puzzle.h"
#include "runtime/kit/group_rotation_puzzle.h"
#include "runtime/kit/props.h"
#include "runtime/kit/ring_puzzle.h"
#include "runtime/kit/sequence_lock.h"
#include "runtime/kit/slide_to_empty_puzzle.h"
#include "runtime/kit/targets.h"
#include "runtime/kit/wheel_lock.h"

namespace latchkey::runtime {

// The names are matched exactly, so a renamed one no longer finds its reader in a level that uses
// it. Adding a name twice would keep the later reader.
PuzzleKinds PuzzleKinds::kit() {
  PuzzleKinds kinds;
  kinds.add<WheelLock>("WheelLock");
  kinds.add<SequenceLock>("SequenceLock");
  kinds.add<CellSelectionPuzzle>("CellSelectionPuzzle");
  kinds.add<FreeSwapPuzzle>("FreeSwapPuzzle");
  kinds.add<SlideToEmptyPuzzle>("SlideToEmptyPuzzle");
  kinds.add<RingPuzzle>("RingPuzzle");
  kinds.add<GroupRotationPuzzle>("GroupRotationPuzzle");
  kinds.add<DragToOutlinePuzzle>("DragToOutlinePuzzle");
  kinds.add<AxisSliderPuzzle>("AxisSliderPuzzle");
  kinds.add<Openable>("Openable");
  kinds.add<OneClickObstacle>("OneClickObstacle");
  kinds.add<NestedCollectable>("NestedCollectable");
  kinds.add<ItemFedTarget>("ItemFedTarget");
  kinds.add<RattleLock>("RattleLock");
  kinds.add<SlotReceiver>("SlotReceiver");
  // Followers go by several names. The first three share the default reader; "ExitDoor" has its
  // own, but builds the same type.
  kinds.add<Follower>("PuzzleResultMirror");
  kinds.add<Follower>("PuzzleStateMirror");
  kinds.add<Follower>("InputReleaseAnimation");
  kinds.add<Follower>("ExitDoor", &Follower::readExitDoor);
  return kinds;
}

}  // namespace latchkey::runtime
