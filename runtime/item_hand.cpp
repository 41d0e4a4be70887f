/*
 * A press on a slot either lifts an icon that follows the pointer or opens the item's close-up,
 * and blanks the slot meanwhile. A drag ends in leavefun, whether by a release, by leaving the
 * screen or by stop; only a release then offers the item to the scene. A close-up ends in
 * closeCloseUp.
 */
#include "runtime/item_hand.h"

#include "runtime/kit/puzzle.h"
#include "runtime/scene.h"
#include "stage/leaves.h"

namespace latchkey::runtime {

using stage::Input;

ItemHand::ItemHand(Scene& scene, InventoryStrip& strip)
    : scene_(scene),
      strip_(strip),
      nameTag_(scene.clip().add<stage::Clip>(scene.host().chrome("nameTag"))) {
  nameTag_.hide();
  nameTag_.setInputEnabled(false);
}

void ItemHand::start() {
  for (stage::Clip* slot : strip_.slots())
    slot->onButton(Input::press, [this, slot] { downFun(*slot); });
  nameTag_.onScreen(Input::release, [this] { upfun(); });
  nameTag_.onScreen(Input::leave, [this] { leavefun(); });
}

void ItemHand::stop() {
  leavefun();
  nameTag_.hide();
  nameTag_.offScreen(Input::release);
  nameTag_.offScreen(Input::leave);
}

void ItemHand::downFun(const stage::Clip& slot) {
  const int id = strip_.itemHeldIn(slot);
  // One drag at a time. The view must exist, since its kind is read below.
  if (id == 0 || dragMc || !scene_.view()) return;
  const Item& item = scene_.host().rules().item(id);
  const Rect place = slot.bounds();
  nameTag_.setPosition({place.x - 12, place.centre().y});
  nameTag_.field("name_txt").setText(item.str_name);
  nameTag_.show();
  if (item.closeUp.empty()) {
    dumobj = id;
    dragMc = &strip_.iconAtPointer(id, "dragMc");
    dragMc->startDrag();
    strip_.setBlank(id, true);
  } else if (scene_.view()->kind != ViewKind::closeUp) {
    // Inside a close-up such a press only shows the name, so lastobj is not overwritten.
    lastobj = id;
    strip_.setBlank(id, true);
    scene_.showView(item.closeUp);
  }
}

void ItemHand::upfun() {
  nameTag_.hide();
  if (!dragMc) return;
  // Built before leavefun, which removes the icon and sets dumobj to 0.
  const Drop drop{dumobj, scene_.save().inventory().countOf(dumobj), dragMc->bounds()};
  leavefun();
  scene_.offer(drop);
}

void ItemHand::leavefun() {
  if (!dragMc) return;
  std::exchange(dragMc, nullptr)->remove();
  strip_.setBlank(std::exchange(dumobj, 0), false);
}

void ItemHand::closeCloseUp() {
  const int id = std::exchange(lastobj, 0);
  if (id == 0) return;
  strip_.setBlank(id, false);
  const Condition& spent = scene_.host().rules().item(id).spent;
  // An item without a spent condition is never discarded here.
  if (!spent.empty() && scene_.data().holds(spent)) scene_.visiblefalse(id);
}

}  // namespace latchkey::runtime
