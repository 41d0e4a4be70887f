#pragma once

#include "runtime/inventory_strip.h"

namespace latchkey::runtime {

// What the player does with an item of the inventory: drags it to use it, or looks at it close.
class ItemHand {
 public:
  ItemHand(Scene& scene, InventoryStrip& strip);

  void start();
  void stop();
  // Ends a drag without using the item.
  void leavefun();
  // Gives the item that was seen close back to its slot, or discards it if it is spent.
  void closeCloseUp();

 private:
  // A press on a slot.
  void downFun(const stage::Clip& slot);
  // A release anywhere on the screen.
  void upfun();

  Scene& scene_;
  InventoryStrip& strip_;
  stage::Clip& nameTag_;
  stage::Clip* dragMc = nullptr;  // the icon that follows the pointer
  int dumobj = 0;                 // the item being dragged
  int lastobj = 0;                // the item being seen close
};

}  // namespace latchkey::runtime
