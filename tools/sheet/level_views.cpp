/*
 * Draws a named subject of a level: a view, a hint page or the item icons. For a view, draw mounts
 * a whole game on a stage of its own, sets flags, starts play, shows the view, taps and tweaks, in
 * that order. Hint pages and icons need no game and come straight from the libraries. subjectsFor
 * turns what was asked for into the names that draw understands.
 */
#include "tools/sheet/level_views.h"

#include <algorithm>

#include "levels/kinds.h"
#include "platform/memory_stores.h"
#include "platform/silent_audio.h"
#include "runtime/level_root.h"
#include "runtime/scene.h"
#include "stage/hit_test.h"
#include "stage/stage.h"
#include "tools/sheet/symbol_view.h"

namespace latchkey::sheet {
namespace {

using runtime::Family;
using runtime::Flag;

// Enough of a host for the skip buttons to show.
struct Bystander final : runtime::LevelParent, platform::Browser, platform::DebugConsole {
  // Queries get fixed answers and commands do nothing, so a game can run here without a real host.
  double coinPoint() const override { return 0; }
  void lowerCoinPoint(int /*price*/) override {}
  void Updatefun() override {}
  void storeobject1() override {}
  void purchaseEarn() override {}
  bool soundfx() const override { return true; }
  int langvar() const override { return 1; }
  void hideLoaderAnim() override {}
  std::string textForm() const override { return {}; }
  void open(std::string_view /*address*/) override {}
  void print(std::string_view /*line*/) override {}
};

bool endsLevel(const runtime::MemberRules& member) {
  return std::ranges::count(member.ended, runtime::Action::Deed::endLevel, &runtime::Action::deed) >
         0;
}

// Presses and releases every touchable node of this name that has a point to hit, then gives the
// stage two seconds to play what the taps began.
void tapEach(stage::Stage& stage, const stage::Node& view, const std::string& name) {
  // The points are collected first, because a tap may change the tree that visit is walking
  // through.
  std::vector<Point> points;
  view.visit([&](const stage::Node& node) {
    const auto point =
        node.name() == name && node.touchable() ? stage::pointOn(node) : std::nullopt;
    if (point) points.push_back(*point);
  });
  for (const Point point : points) {
    stage.press(point);
    stage.release(point);
  }
  stage.advance(std::chrono::seconds(2));
}

}  // namespace

// level_ must be initialised last, as load reads package_.
LevelViews::LevelViews(std::string package, runtime::Package chrome)
    : package_(std::move(package)), chrome_(std::move(chrome)), level_(load()) {}

// Reads the package afresh at each call, so that draw can hand every game a level of its own.
runtime::Level LevelViews::load() const {
  auto level = runtime::loadLevel(package_, levels::allKinds());
  if (!level) throw std::runtime_error(level.fault().text());
  return std::move(*level);
}

std::vector<std::string> LevelViews::subjectsFor(const std::vector<std::string>& asked) const {
  std::vector<const runtime::View*> views;
  for (const auto& [label, view] : level_.rules.views) views.push_back(&view);
  // Sorted by kind, then by number within a kind, so the sheet does not follow the order of the
  // labels.
  std::ranges::sort(views, {},
                    [](const auto* view) { return std::pair(view->kind, view->number); });
  std::vector<std::string> subjects;
  // "hints" is no subject itself. The other names keep their order and the hint pages follow them,
  // so "hints icons" gives "icons" and then the pages.
  std::ranges::remove_copy(asked, std::back_inserter(subjects), "hints");
  for (const runtime::View* view : views) {
    if (asked.empty()) subjects.push_back(view->label);
    if (view->hint && std::ranges::count(asked, "hints") > 0) subjects.push_back(hintPageOf(*view));
  }
  return subjects;
}

std::vector<Flag> LevelViews::flagsFor(const std::string& asked) const {
  // The option parser puts a space before each value, so "solved" arrives with one. It has this
  // meaning only when it stands alone; otherwise the text is parsed as a condition.
  if (asked != " solved") {
    const auto condition = runtime::Condition::parse(asked);
    if (!condition) throw std::invalid_argument("these are not all flags:" + asked);
    return condition->set;
  }
  // Begins with every flag the record has, then takes out the pickups and the flags in the last
  // phase of each member that ends the level, so that the exit is still to be done.
  std::vector<Flag> flags = level_.rules.recordSize.allFlags();
  std::erase_if(flags, [](Flag flag) { return flag.family == Family::obj_taken; });
  for (const auto& [name, member] : level_.rules.members) {
    if (!endsLevel(member)) continue;
    for (const Flag flag : member.phases.back().flags) std::erase(flags, flag);
  }
  return flags;
}

void LevelViews::draw(platform::Canvas& canvas, const std::string& subject,
                      const Options& options) const {
  // These names are tested before the views, so a view called "icons", or with a label that begins
  // with "hint_", could not be drawn by its label.
  if (subject == "icons") return drawIcons(canvas);
  if (subject.starts_with("hint_")) return drawHint(canvas, subject);
  if (!level_.rules.view(subject)) throw std::runtime_error("there is no view " + subject);
  // The host, stores and audio are declared before the stage so that they outlive the game mounted
  // on it.
  Bystander host;
  platform::MemoryStores stores;
  platform::SilentAudio audio;
  stage::Stage stage;
  const auto& root = runtime::LevelRoot::mount(stage.root(), load(), 1,
                                               {stores, audio, host, host, chrome_}, &host);
  // The flags are set before play begins, so that the scene starts from them.
  for (const Flag flag : flagsFor(options.flags)) root.scene().save().set(flag);
  root.gameMc().children().back()->remove();  // the start menu
  root.scene().beginPlay();
  stage.advance(stage::kFrameTime);
  root.scene().showView(subject);
  // The names are tapped in the order given, so one tap can uncover the button for the next. The
  // front child is fetched anew each time, as a tap may have replaced it.
  for (const std::string& name : options.taps)
    tapEach(stage, *root.gameMc().children().front(), name);
  // Tweaks come last and no time passes after them, so the game cannot undo them before the
  // drawing.
  applyTweaks(root.gameMc(), options.tweaks);
  stage.draw(canvas);
}

void LevelViews::drawIcons(platform::Canvas& canvas) const {
  constexpr int kColumns = 7;
  stage::Stage stage;
  for (int index = 0; index < std::ssize(level_.rules.items); ++index) {
    auto& icon = stage.root().add<stage::Clip>(level_.package.library.get("tweenMc"));
    const auto [row, column] = std::div(index, kColumns);
    // Frames count from 1 and items from 0. Item 8 shows frame 9 in row 1, column 1, at (200,
    // 150).
    icon.gotoAndStop(index + 1);
    icon.setPosition({100.0 + 100 * column, 60.0 + 90 * row});
    // The tile goes to the canvas at once and the icons only after the loop, so each tile lies
    // behind its icon.
    canvas.fill(0x1B2530, Rect{-31, -33, 62, 66}.moved(icon.position()), {}, {});
  }
  stage.draw(canvas);
}

void LevelViews::drawHint(platform::Canvas& canvas, const std::string& page) const {
  stage::Stage stage;
  // The box comes from the chrome's library, but the page inside it from the level's.
  auto& box = stage.root().add<stage::Clip>(chrome_.library.get("hintbox"));
  box.clip("page").add<stage::Clip>(level_.package.library.get(page));
  stage.draw(canvas);
}

}  // namespace latchkey::sheet
