/*
 * Stack i of the saved inventory is drawn in slot i, and the slots of other pages are parked out
 * of sight. Paging, blanking and landing all end in refresh, which works out every slot anew from
 * the stacks, the flights and the blanks. A flying item is already in the inventory, so its units
 * in the air are subtracted until subtakeinv lands them. Code that changes the stacks elsewhere
 * has to call refresh for the strip to follow.
 */
#include "runtime/inventory_strip.h"

#include <algorithm>

#include "runtime/scene.h"
#include "stage/leaves.h"
#include "stage/stage.h"

namespace latchkey::runtime {
namespace {

constexpr int kSlotsPerPage = 5;
constexpr Point kFirstSlot{762, 92};
constexpr double kSlotPitch = 74;
constexpr Point kParked{0, -220};  // above the page
constexpr stage::Duration kFlightTime = std::chrono::milliseconds(500);

// The chrome's slot, with the level's icons under its count, and one more frame for no item.
stage::Symbol slotSymbolOf(const Host& host) {
  stage::Symbol slot = host.chrome("slot");
  const int items = static_cast<int>(host.rules().items.size());
  // Frame n shows item n: 3 items make 4 frames, and frame 4 is the empty look.
  slot.frames = items + 1;
  for (stage::Placement icon : host.art("tweenMc").children) {
    // Keeps icons off the empty frame: with 3 items, an icon that lasts to frame 10 is cut to
    // frame 3.
    icon.lastFrame = std::min<double>(icon.lastFrame, items);
    slot.children.insert(slot.children.begin(), std::move(icon));
  }
  return slot;
}

}  // namespace

InventoryStrip::InventoryStrip(Scene& scene, stage::Clip& chrome)
    : scene_(scene),
      slotSymbol_(slotSymbolOf(scene.host())),
      inventory_mc(chrome.add<stage::Node>("inventory_mc")) {
  inventory_mc.setPosition(kFirstSlot);
  for (int slot = 1; slot <= itemcount; ++slot) {
    slots_.push_back(&inventory_mc.add<stage::Clip>(slotSymbol_, numbered("pos", slot)));
  }
  chrome.clip("downbtn").onButton(stage::Input::click, [this] { down_Fun(); });
  chrome.clip("upbtn").onButton(stage::Input::click, [this] { up_Fun(); });
  // Comes last, because it draws through the slots and both arrows.
  refresh();
}

int InventoryStrip::itemHeldIn(const stage::Clip& slot) const {
  // A clip that is not a slot gives the index past the last slot, which no stack reaches, and so
  // 0.
  const auto index = static_cast<size_t>(std::ranges::find(slots_, &slot) - slots_.begin());
  const auto& stacks = scene_.save().inventory().stacks();
  if (index >= stacks.size()) return 0;
  const Stack stack = stacks[index];
  // With 2 units held and 1 in the air the slot can be pressed; with 1 held and 1 in the air it
  // cannot.
  const bool landed = stack.count > static_cast<int>(inFlight_.count(stack.item));
  return landed && !blank_.contains(stack.item) ? stack.item : 0;
}

bool InventoryStrip::laidOut(int item) const {
  const View* view = scene_.view();
  const std::string& place = scene_.host().rules().item(item).laidOut;
  return view && !place.empty() && place == view->label;
}

stage::Clip& InventoryStrip::iconAtPointer(int item, std::string name) const {
  auto& icon = scene_.clip().add<stage::Clip>(scene_.host().art("tweenMc"), std::move(name));
  icon.gotoAndStop(item);
  icon.setInputEnabled(false);
  icon.setPosition(icon.stage().pointer());
  return icon;
}

void InventoryStrip::setBlank(int item, bool blank) {
  if (blank) {
    blank_.insert(item);
  } else {
    blank_.erase(item);
  }
  refresh();
}

void InventoryStrip::fly(int item) {
  inFlight_.insert(item);
  stage::Clip& icon = iconAtPointer(item);
  // The item must be in the inventory by now, or this is the first free slot. When its slot is on
  // another page, the icon flies to 762, -128, above the page.
  const Point slot = placeOf(scene_.save().inventory().slotOf(item));
  icon.moveTo(kFirstSlot + slot, kFlightTime, [this, item, &icon] { subtakeinv(item, icon); });
}

void InventoryStrip::subtakeinv(int item, stage::Clip& icon) {
  scene_.data().enabletrue();
  icon.remove();
  // Erasing by iterator ends one flight. Erasing by value would land every unit of this item still
  // in the air.
  inFlight_.erase(inFlight_.find(item));
  refresh();
}

Point InventoryStrip::placeOf(int slot) const {
  // On page 1, slot 7 is the third from the top, at 0, 148; on page 0 it is parked.
  return slot / kSlotsPerPage == invcnt ? Point{0, kSlotPitch * (slot % kSlotsPerPage)} : kParked;
}

void InventoryStrip::refresh() {
  const auto& stacks = scene_.save().inventory().stacks();
  for (size_t index = 0; index < slots_.size(); ++index) {
    const Stack stack = index < stacks.size() ? stacks[index] : Stack{};
    const int landed = stack.count - static_cast<int>(inFlight_.count(stack.item));
    // An unused slot reads as 0 units of item 0, so the first test fails before laidOut looks up a
    // rule for it.
    const bool shows = landed > 0 && !blank_.contains(stack.item) && !laidOut(stack.item);
    const bool counts = shows && (landed > 1 || scene_.host().rules().item(stack.item).counted);
    stage::Clip& slot = *slots_[index];
    slot.setPosition(placeOf(static_cast<int>(index)));
    slot.gotoAndStop(shows ? stack.item : slot.lastFrame());
    slot.field("txt").setText(counts ? std::to_string(landed) : "");
  }
  // An arrow that leads nowhere is faint, so that a bright one says that there is more.
  constexpr double kFaint = 0.3;
  const stage::Node& chrome = *inventory_mc.parent();
  chrome.clip("upbtn").setOpacity(invcnt > 0 ? 1 : kFaint);
  chrome.clip("downbtn").setOpacity(hasNextPage() ? 1 : kFaint);
}

bool InventoryStrip::hasNextPage() const {
  // With 10 stacks, page 0 has a next page (10 > 5) and page 1 has none (10 > 10 fails).
  return std::ssize(scene_.save().inventory().stacks()) > kSlotsPerPage * (invcnt + 1L);
}

void InventoryStrip::down_Fun() {
  scene_.playsound("but1");
  if (hasNextPage()) ++invcnt;
  refresh();
}

void InventoryStrip::up_Fun() {
  scene_.playsound("but1");
  if (invcnt > 0) --invcnt;
  refresh();
}

}  // namespace latchkey::runtime
