/*
 * Runs a level from its start menu through its views to the end. Taps arrive in zoomfun and lead
 * to a change of view or a pickup; puzzles act through run, offer and the flag calls. A change of
 * view sets its flags, moves the timeline, updates the chrome and then wakes the members, which
 * may themselves change the view again. Nearly everything tests view_, which is null before play
 * and after the end.
 */
#include "runtime/scene.h"

#include <algorithm>

#include "runtime/hints.h"
#include "runtime/hot_spot_highlighter.h"
#include "runtime/inventory_strip.h"
#include "runtime/item_hand.h"
#include "runtime/kit/member.h"
#include "runtime/start_menu.h"
#include "runtime/top_bar.h"

namespace latchkey::runtime {
namespace {

using stage::Input;

// Views that keep sending the player to each other are stopped here.
constexpr int kMostNestedViews = 8;

bool followsFlags(const stage::Node& node) {
  return node.name().starts_with("object") || !node.tag("when").empty();
}

}  // namespace

// All that lies over the views, from the back to the front.
struct Scene::Play {
  explicit Play(Scene& scene)
      : chrome(scene.clip().add<stage::Clip>(scene.host().chrome("playChrome"))),
        strip(scene, chrome),
        hand(scene, strip),
        highlighter(scene, chrome),
        hints(scene, chrome),
        topBar(scene, chrome) {}

  // Members are built in this order, and each of the others is handed the chrome, the strip or
  // both, so those two stay in front.
  stage::Clip& chrome;
  InventoryStrip strip;
  ItemHand hand;
  HotSpotHighlighter highlighter;
  Hints hints;
  TopBar topBar;
};

Scene::Scene(stage::Clip& clip, const Host& host, CoinPanels& panels)
    : clip_(clip),
      host_(host),
      panels_(panels),
      save_(host.rules(), host.services.stores.open(host.rules().storeName), clip),
      effects_(host) {
  if (save_.exists()) save_.sharedfun();
  // A hint goes as soon as its task is done, and comes as soon as it may, not on the next visit.
  save_.onFlagSet([this] {
    // Flags can be set when no view is shown, and then there are no hints to bring up to date.
    if (play_ && view_) play_->hints.enter(*view_);
  });
  auto& menu = clip.add<stage::Clip>(host.chrome("startMenu"));
  menu.attach<StartMenu>(*this, menu);
}

// Defined here because Play is complete only in this file, and unique_ptr needs the whole type to
// delete it.
Scene::~Scene() = default;

void Scene::beginPlay() {
  clip_.gotoAndStop("game");
  play_ = std::make_unique<Play>(*this);
  // Input stays off until startfun runs, so no tap reaches chrome that is not wired yet.
  play_->chrome.setInputEnabled(false);
  clip_.after(1ms, [this] { startfun(); });
}

void Scene::startfun() {
  // A new game starts by writing its empty slots; a restored one already has its records.
  if (!save_.exists()) save_.restore();
  play_->chrome.setInputEnabled(true);
  for (const char* name : {"backbtn", "closeBtn1"}) play_->chrome.clip(name).setButton(true);
  clip_.onScreen(Input::click, [this](const stage::PointerEvent& tap) { zoomfun(tap); });
  play_->hand.start();
  play_->topBar.startClock();
  showView(data().currentlabel);
}

void Scene::removel1() {
  if (!view_) return;
  // Cleared first, so that delayed actions and taps that still arrive find no view and do nothing,
  // and a second call returns at once.
  view_ = nullptr;
  viewNode_ = nullptr;
  panels_.skippanelclose_btfun1();
  clip_.offScreen(Input::click);
  play_->hand.stop();
  play_->topBar.stopClock();
  play_->chrome.setInputEnabled(false);
  clip_.gotoAndStop("end");
  save_.erase();
  // Has to follow the erase, or the strip would still show the old items.
  play_->strip.refresh();
}

void Scene::zoomfun(const stage::PointerEvent& tap) {
  // Names are acted on just for buttons inside this scene, which is why dress makes hotspots and
  // objects buttons.
  if (!view_ || !tap.target->isWithin(clip_) || !tap.target->isButton()) return;
  const std::string& name = tap.target->name();
  if (name == "backbtn") {
    showView(view_->backstr);
  } else if (name == "closeBtn1") {
    // Close-ups never become the resume view, so currentlabel is still the room or zoom that the
    // close-up was opened from.
    showView(data().currentlabel);
  } else if (name.starts_with("zoom") || name.starts_with("main")) {
    showView(name);
  } else if (const auto object = numberAfter("object", name)) {
    playsound("itemcollect");
    clickFunction(host_.rules().itemOf(*object), {Family::obj_taken, *object});
  }
}

void Scene::showView(const std::string& label) {
  const View* next = host_.rules().view(label);
  // Entering a view can run actions that show another one before this call returns. The count is
  // that depth: eight calls may be under way, and a ninth is refused.
  if (!next || next == view_ || clip_.label() == "end" || nestedViews_ >= kMostNestedViews) return;
  panels_.skippanelclose_btfun1();
  if (next->kind != ViewKind::closeUp) play_->hand.closeCloseUp();
  // Whatever was opening is gone with its view, and would never release the input.
  if (!play_->strip.flying()) data().enabletrue();
  ++nestedViews_;
  enterView(*next);
  --nestedViews_;
}

void Scene::enterView(const View& view) {
  view_ = &view;
  // Null while the timeline moves, since the old node goes away; whatever visits the view in
  // between then returns early.
  viewNode_ = nullptr;
  if (view.kind != ViewKind::closeUp) save_.setResumeView(view.label);
  setOnEntry_.clear();
  for (const Flag flag : view.sets) {
    // Noted before the flag is set, as afterwards a new flag could not be told from an old one.
    if (!data().isSet(flag)) setOnEntry_.push_back(flag);
    save_.set(flag);
  }
  clip_.gotoAndStop(view.label);
  // The view lies behind the chrome, so it is the first child.
  viewNode_ = clip_.children().front().get();

  play_->chrome.clip("backbtn").setVisible(view.kind == ViewKind::zoom);
  play_->chrome.clip("closeBtn1").setVisible(view.kind == ViewKind::closeUp);
  play_->hints.enter(view);
  play_->highlighter.enter(view, *viewNode_);
  play_->strip.refresh();  // an item laid out in one view is back in its slot in the next
  // Comes last, because a restored member may leave for another view and nothing here may then
  // overwrite that view's state.
  wakeMembers();
}

// One new flag is enough. With A set earlier and B by this entry, {A, B} gives true; on the next
// visit, with both set, it gives false.
bool Scene::setByEntry(const std::vector<Flag>& flags) const {
  return data().allSet(flags) && std::ranges::any_of(flags, [this](Flag flag) {
           return std::ranges::find(setOnEntry_, flag) != setOnEntry_.end();
         });
}

void Scene::wakeMembers() {
  if (!viewNode_) return;

  viewNode_->visit([this](stage::Node& node) {
    const auto rules = host_.rules().members.find(node.name());
    // May be called repeatedly in one view: a node that already has its member is not given a
    // second.
    if (rules == host_.rules().members.end() || node.behaviour<Member>()) return;
    node.attach<Member>(*this, static_cast<stage::Clip&>(node), rules->second);
  });
  // Restoring one member may remove another, or leave the view.
  for (Member* member : members()) member->restore();
}

std::vector<Member*> Scene::members() const {
  std::vector<Member*> found;
  if (!viewNode_) return found;
  viewNode_->visit([&found](const stage::Node& node) {
    if (auto* member = node.behaviour<Member>()) found.push_back(member);
  });
  return found;
}

// Only sets up the clip as it is made; later changes of flags reach it through showByFlags.
void Scene::dress(stage::Clip& made) const {
  const View* target = host_.rules().view(made.name());
  if (target || made.name().starts_with("object")) made.setButton(true);
  if (!made.tag("reward").empty()) made.setInputEnabled(false);
  if (target || followsFlags(made)) made.setVisible(showsNow(made));
}

// Three things can hide a node: its object is already taken, the view it leads to is spent, or its
// "when" condition does not hold. A tag that does not parse counts as an empty condition.
bool Scene::showsNow(const stage::Node& node) const {
  const auto object = numberAfter("object", node.name());
  if (object && data().isSet({Family::obj_taken, *object})) return false;
  const View* target = host_.rules().view(node.name());
  if (target && !target->spent.empty() && data().holds(target->spent)) return false;
  return data().holds(Condition::parse(node.tag("when")).value_or(Condition{}));
}

void Scene::showByFlags() const {
  if (!viewNode_) return;
  viewNode_->visit([this](stage::Node& node) {
    if (followsFlags(node)) node.setVisible(showsNow(node));
  });
}

void Scene::memberCameToRest() {
  data().enabletrue();
  showByFlags();
}

// Actions without a delay run at once, in order, so delays of 0, 500 and 0 ms run as first, third,
// second. A delayed one keeps a reference, so the list must outlive the wait.
void Scene::run(const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (action.delay == 0ms) {
      perform(action);
    } else {
      clip_.after(action.delay, [this, &action] { perform(action); });
    }
  }
}

void Scene::perform(const Action& action) {
  // The condition is tested when the action is due, not when it was scheduled, so flags set
  // meanwhile count.
  if (!view_ || !data().holds(action.when)) return;
  switch (action.deed) {
    case Action::Deed::setFlag:
      save_.set(action.flag);
      return showByFlags();
    case Action::Deed::removeStack:
      return visiblefalse(action.item);
    case Action::Deed::showView:
      return showView(action.name);
    case Action::Deed::lockInput:
      return data().enablefalse();
    case Action::Deed::releaseInput:
      return data().enabletrue();
    case Action::Deed::endLevel:
      return removel1();
    case Action::Deed::openMember:
      wakeMembers();  // the view may still be being entered
      for (Member* member : members()) {
        if (member->name() == action.name) member->playOn();
      }
  }
}

// An item already taken is refused, so a double tap gives one unit. The flag is set before
// showByFlags, which hides the object while its copy flies to the strip.
void Scene::clickFunction(int item, Flag flag) {
  if (!view_ || !host_.rules().hasItem(item) || data().isSet(flag)) return;
  data().enablefalse();
  save_.take(item, flag);
  showByFlags();
  play_->strip.fly(item);
}

void Scene::useUp(int item, int units) {
  if (save_.inventory().countOf(item) == 0) return;
  // The hand lets go before the stack shrinks, as the item it holds may be used up.
  play_->hand.leavefun();
  save_.useUp(item, units);
  play_->strip.refresh();
}

// The first member on show that accepts the item ends the search, so one drop feeds one member at
// most.
void Scene::offer(const Drop& drop) {
  for (Member* member : members()) {
    if (member->clip().onShow() && member->offer(drop)) return showByFlags();
  }
}

}  // namespace latchkey::runtime
