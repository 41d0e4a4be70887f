/*
 * A press turns the button's group into a closed ring of moves and hands them to the board. Its
 * travel step is replaced here, so that instant rules skip the animation.
 */
#include "runtime/kit/group_rotation_puzzle.h"

#include <set>

namespace latchkey::runtime {

GroupRotationPuzzle::Rules GroupRotationPuzzle::read(const Field& field, Phase& phase) {
  Rules rules{TileBoard::read(field, phase, "a", Part::Use::shown)};
  rules.genarr = readCellTable(field["genarr"], rules.start.size());
  for (const auto& group : rules.genarr) {
    // A cell named twice would be the start of two moves in the same turn.
    field["genarr"].require(std::set(group.begin(), group.end()).size() == group.size(),
                            "names a cell twice in one group");
  }
  rules.instant = field["instant"].isTrue();
  phase.addParts("bt", rules.genarr.size(), 1, Part::Use::touched);
  phase.delay = 200ms;
  return rules;
}

void GroupRotationPuzzle::hookControls() {
  hookEach("bt", static_cast<int>(rules_.genarr.size()), stage::Input::press,
           [this](int k) { click_fun(k); });
}

void GroupRotationPuzzle::click_fun(int k) {
  const auto& group = rules_.genarr[static_cast<size_t>(k - 1)];
  std::vector<Move> moves;
  // The remainder closes the ring: group 2, 5, 7 gives 2 to 5, 5 to 7 and 7 to 2.
  for (size_t i = 0; i < group.size(); ++i)
    moves.push_back({group[i], group[(i + 1) % group.size()]});
  move(moves);
}

void GroupRotationPuzzle::travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
                                 std::function<void()> done) {
  // done still has to be called, as it would be after an animation.
  if (rules_.instant) return done();
  TileBoard::travel(moves, tiles, std::move(done));
}

}  // namespace latchkey::runtime
