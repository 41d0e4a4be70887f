/*
 * Plays on the frames of the lamp clips themselves, where 2 is on and 1 is off; no other record of
 * the board is kept. The neighbour table gives both the number of lamps and the lamps that a press
 * reaches.
 */
#include "levels/level02/toggle_grid_puzzle.h"

#include <algorithm>

namespace latchkey::levels {

using runtime::Part;

ToggleGridPuzzle::Rules ToggleGridPuzzle::read(const runtime::Field& field, runtime::Phase& phase) {
  const int lamps = field["lamps"].integer(1, static_cast<int>(runtime::kMostTiles));
  phase.addParts("a", static_cast<size_t>(lamps), 2, Part::Use::touched);
  phase.parts.push_back({"reset", 1, Part::Use::touched});
  phase.delay = std::chrono::milliseconds(100);
  return {runtime::readNeighbours(field["genarr"], static_cast<size_t>(lamps)),
          field["lit"].integers(1, lamps)};
}

void ToggleGridPuzzle::showDone() {
  for (int k = 1; k <= lamps(); ++k) turn(k, k != middle());
}

void ToggleGridPuzzle::startfun() {
  hookEach("a", lamps(), stage::Input::press, [this](int k) { click_fun(k); });
  hook("reset", stage::Input::press, [this] { resetclick_fun(); });
}

void ToggleGridPuzzle::click_fun(int k) {
  // Tested before anything turns, so the winning press leaves the pattern alone. Otherwise the
  // middle lamp acts like the rest.
  if (k == middle() && middleAloneIsOff()) return openIfAllowed();
  // Read before the loop, as the frames are the only state. A lamp that was on turns its
  // neighbours on and itself off.
  const bool wasOn = isOn(k);
  for (const int neighbour : rules_.genarr[static_cast<size_t>(k - 1)]) turn(neighbour, wasOn);
  turn(k, !wasOn);
}

void ToggleGridPuzzle::resetclick_fun() {
  for (int k = 1; k <= lamps(); ++k) turn(k, std::ranges::count(rules_.lit, k) > 0);
}

bool ToggleGridPuzzle::middleAloneIsOff() const {
  for (int k = 1; k <= lamps(); ++k) {
    // Fails on a middle lamp that is on, or on another that is off. Of 9 lamps the middle is (9 +
    // 1) / 2 = 5.
    if (isOn(k) == (k == middle())) return false;
  }
  return true;
}

}  // namespace latchkey::levels
