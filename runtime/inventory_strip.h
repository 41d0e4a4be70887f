#pragma once

#include <set>
#include <vector>

#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// Shows the inventory, five slots at a time, and flies picked-up items into it. It is only a
// picture: an item is in the inventory from the moment that its flight starts.
class InventoryStrip {
 public:
  InventoryStrip(Scene& scene, stage::Clip& chrome);

  // pos1 to pos30. A slot's frame is its item; its last frame is the empty look.
  const std::vector<stage::Clip*>& slots() const { return slots_; }
  // The item in the slot, when it is there to be pressed; 0 when it is not. An item laid out in
  // the view is held, and so pressed, though its slot looks empty.
  int itemHeldIn(const stage::Clip& slot) const;
  // A new icon of the item at the pointer, above all else in the scene.
  stage::Clip& iconAtPointer(int item, std::string name = {}) const;

  // An item that is dragged, or seen close, leaves its slot blank.
  void setBlank(int item, bool blank);
  void fly(int item);
  bool flying() const { return !inFlight_.empty(); }
  void refresh();

 private:
  // The landing of a flight.
  void subtakeinv(int item, stage::Clip& icon);
  // The next page, if it holds anything.
  void down_Fun();
  // The page before.
  void up_Fun();
  Point placeOf(int slot) const;
  bool laidOut(int item) const;
  bool hasNextPage() const;

  Scene& scene_;
  stage::Symbol slotSymbol_;
  stage::Node& inventory_mc;
  std::vector<stage::Clip*> slots_;
  int invcnt = 0;  // the page shown, from 0
  std::multiset<int> inFlight_;
  std::set<int> blank_;
};

}  // namespace latchkey::runtime
