/*
 * Measures the places a finger must hit in each view and turns what fails into sentences.
 * checkTouch gives every view its own ViewCheck, whose run moves the view's clips from frame to
 * frame and calls check at each stop with the controls of that moment. check adds the view's own
 * targets and the chrome's buttons before it measures and compares. Faults gather in a set, so one
 * that shows in several phases is reported once. The clips are shared by all the lookups, so
 * whatever moves one must put it back to frame 1.
 */
#include "tools/pack/touch_check.h"

#include <algorithm>
#include <set>

#include "stage/clip.h"
#include "stage/stage.h"
#include "tools/pack/rooms.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

using runtime::ViewKind;

constexpr double kSmallestCell = 32;
// With more than this many controls in one phase, each may be as small as kSmallestCell.
constexpr size_t kCrowdedBoard = 20;
// Forgives rounding in the drawings: a target may fall short of its least size by this much, and
// loses this much at its edges before overlaps are sought.
constexpr double kSlack = 1;

// Where the chrome lies; assets/chrome draws it so.
constexpr Rect kBelowTopBar{0, 48, kPlayArea.width, kPlayArea.height - 48};
constexpr Rect kBackButton{8, 428, 44, 44};
constexpr Rect kCloseButton{672, 62, 44, 44};
constexpr Rect kHighlighter{672, 428, 44, 44};
constexpr Rect kSkipButton{590, 428, 128, 46};

struct Target {
  std::string name;
  Rect bounds;
  double least = kSmallestTarget;
  bool sometimes = false;  // it shows only under a condition, so it may share its place
};

// Each number leaves a space behind it, and the last space becomes the bracket, as in "the back
// button (8 428 44 44)".
std::string described(const Target& target) {
  std::string text = target.name + " (";
  const Rect& r = target.bounds;
  for (const double n : {r.x, r.y, r.width, r.height}) text += formatReal(std::round(n)) + " ";
  text.back() = ')';
  return text;
}

// Both are shrunk first, so neighbours that merely share an edge do not count.
bool overlap(const Target& one, const Target& other) {
  return one.bounds.grown(-kSlack).overlaps(other.bounds.grown(-kSlack));
}

// A condition on any ancestor counts too, since it hides all that lies within.
bool isConditional(const stage::Node* node) {
  return node && (!node->tag("when").empty() || isConditional(node->parent()));
}

class ViewCheck {
 public:
  ViewCheck(const runtime::Level& level, const runtime::View& view)
      : level_(level),
        view_(view),
        clip_(stage_.root().add<stage::Clip>(level.package.library.get(view.label))) {}

  std::set<std::string> run() {
    check({});
    std::vector<Target> props;
    for (const auto& [name, member] : level_.rules.members) {
      if (member.view != view_.label) continue;
      // The holder must be looked for before the clip: openHolderOf leaves the holder open, and
      // only then can drawingOf find a member that its end frame brings.
      stage::Clip* holder = drawingOf(name) ? nullptr : openHolderOf(name);
      stage::Clip* clip = drawingOf(name);
      if (!clip) continue;
      for (const runtime::Phase& phase : member.phases) {
        clip->gotoAndStop(phase.frame);
        const auto controls = controlsOf(*clip, phase);
        check(controls);
        checkDrops(*clip, phase);
        // Openables with a single phase that need no holder can be on the page together, so their
        // controls are kept and compared with each other after the loop.
        if (!holder && member.phases.size() == 1 && phase.kind == "Openable")
          props.push_back(controls.front());
      }
      // The end frame may bring in objects or ways to other views that no phase showed.
      clip->gotoAndStop(member.lastFrame);
      check({});
      // The clip goes back before its holder, as it may be gone once the holder is at frame 1. The
      // next member then starts from an untouched view.
      clip->gotoAndStop(1);
      if (holder) holder->gotoAndStop(1);
    }
    check(props);
    return faults_;
  }

 private:
  // Searches what is on the stage at the current frames, so the answer changes as clips move. Of
  // several nodes with the name, the last one visited counts.
  stage::Clip* drawingOf(const std::string& member) const {
    stage::Clip* found = nullptr;
    clip_.visit([&](stage::Node& node) {
      if (node.name() == member && !node.isScenery()) found = dynamic_cast<stage::Clip*>(&node);
    });
    return found;
  }

  // Opens the member whose end frame brings this one, if there is one.
  stage::Clip* openHolderOf(const std::string& member) const {
    for (const auto& [name, rules] : level_.rules.members) {
      stage::Clip* holder = drawingOf(name);
      if (!holder) continue;
      // Each candidate is opened in turn and shut again if it does not bring the member. The one
      // that does is returned still open, and the caller must shut it.
      holder->gotoAndStop(rules.lastFrame);
      if (drawingOf(member)) return holder;
      holder->gotoAndStop(1);
    }
    return nullptr;
  }

  static std::vector<Target> controlsOf(const stage::Clip& clip, const runtime::Phase& phase) {
    std::vector<Target> controls;
    for (const runtime::Part& part : phase.parts) {
      if (part.use != runtime::Part::Use::touched) continue;
      const stage::Clip& control = clip.clip(part.name);
      controls.push_back(
          {control.path(), control.bounds(), kSmallestTarget, isConditional(&control)});
    }
    // The skip button is added after this, so it neither counts towards the crowd nor has its
    // least size changed. Its least of 0 leaves it to the overlap test.
    if (controls.size() > kCrowdedBoard) {
      for (Target& control : controls) control.least = kSmallestCell;
    }
    if (phase.skip) controls.push_back({"the skip button", kSkipButton, 0});
    return controls;
  }

  // Takes a copy of the targets, because it appends to them.
  void check(std::vector<Target> targets) {
    clip_.visit([&](const stage::Node& node) {
      if (node.isScenery() ||
          !(level_.rules.view(node.name()) || node.name().starts_with("object"))) {
        return;
      }
      targets.push_back({node.path(), node.bounds(), kSmallestTarget, isConditional(&node)});
    });
    if (view_.kind == ViewKind::zoom) targets.push_back({"the back button", kBackButton});
    if (view_.kind == ViewKind::closeUp) targets.push_back({"the close button", kCloseButton});
    if (view_.highlighter) targets.push_back({"the highlighter", kHighlighter});

    for (auto target = targets.begin(); target != targets.end(); ++target) {
      // Only the part below the top bar counts: a target 60 high at y 20 ends at 80 and has 32
      // left below 48.
      const Rect free = target->bounds.intersected(kBelowTopBar);
      if (std::min(free.width, free.height) < target->least - kSlack) {
        faults_.insert(described(*target) + " needs " + formatReal(target->least) +
                       " square on the page, clear of the top bar and the inventory");
      }
      // Stopping at the target itself compares each pair once and nothing with itself.
      for (auto other = targets.begin(); other != target; ++other) {
        const bool takeTurns = target->sometimes || other->sometimes;
        if (!takeTurns && overlap(*target, *other)) {
          faults_.insert(described(*target) + " overlaps " + described(*other));
        }
      }
    }
  }

  // A drop over the place that two parts share would be taken by the wrong one.
  void checkDrops(const stage::Clip& clip, const runtime::Phase& phase) {
    std::vector<Target> areas;
    for (const runtime::Part& part : phase.parts) {
      if (part.use != runtime::Part::Use::droppedOn) continue;
      const stage::Clip& area = clip.clip(part.name);
      areas.push_back({area.path(), area.bounds()});
    }
    // Drop areas are compared with each other alone; they have no least size and may lie over
    // controls.
    for (auto area = areas.begin(); area != areas.end(); ++area) {
      for (auto other = areas.begin(); other != area; ++other) {
        if (overlap(*area, *other))
          faults_.insert(described(*area) + " takes drops meant for " + described(*other));
      }
    }
  }

  const runtime::Level& level_;
  const runtime::View& view_;
  // Must be declared before clip_, which is made on this stage when the members are initialised.
  stage::Stage stage_;
  stage::Clip& clip_;
  std::set<std::string> faults_;
};

}  // namespace

std::vector<TouchFault> checkTouch(const runtime::Level& level) {
  std::vector<TouchFault> faults;
  for (const auto& [label, view] : level.rules.views) {
    // run returns its set by value, so the causes outlive the temporary ViewCheck.
    for (const std::string& cause : ViewCheck(level, view).run()) faults.push_back({label, cause});
  }
  return faults;
}

}  // namespace latchkey::pack
