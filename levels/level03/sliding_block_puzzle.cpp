#include "levels/level03/sliding_block_puzzle.h"

#include "runtime/scene.h"

namespace latchkey::levels {
namespace {

using namespace std::chrono_literals;

using runtime::Part;

constexpr int kMostBlocks = 40;
constexpr const char* kArrows[] = {"u", "d", "l", "r"};

// A white halo, softer than the kit's.
constexpr platform::Glow kSelected{
    .colour = 0xFFFFFF, .opacity = 1, .blur = 5, .strength = 2, .quality = 2};

}  // namespace

SlidingBlockPuzzle::Rules SlidingBlockPuzzle::read(const runtime::Field& field,
                                                   runtime::Phase& phase) {
  // The drawing's step across and down; the game measures its steps on the blocks as drawn.
  field["step"].require(field["step"].integers(1, 1000).size() == 2,
                        "needs a step across and down");
  Rules rules{field["movable"].integer(1, kMostBlocks)};
  rules.blocks = field["blocks"].integer(rules.movable, kMostBlocks);
  rules.goals = field["goals"].integers(1, rules.movable);
  field["goals"].require(!rules.goals.empty(), "needs a block for each marker");
  // The layout is the drawing's: a box of steps for each block and for each marker.
  const auto boxes = [&field](std::string_view key, size_t count) {
    std::vector<Rect> read;
    for (const runtime::Field& box : field[key].items(kMostBlocks)) {
      const auto items = box.items();
      box.require(items.size() == 4, "needs x, y, w, h");
      read.push_back({items[0].number(-100, 100), items[1].number(-100, 100),
                      items[2].number(0, 100), items[3].number(0, 100)});
      box.require(!read.back().empty(), "needs a width and a height");
    }
    field[key].require(read.size() == count, "needs a box for each");
    return read;
  };
  rules.layout = boxes("layout", static_cast<size_t>(rules.blocks));
  boxes("pipes", rules.goals.size());
  phase.addParts("N", static_cast<size_t>(rules.movable), 1, Part::Use::touched);
  for (int k = rules.movable + 1; k <= rules.blocks; ++k)
    phase.parts.push_back({runtime::numbered("N", k)});
  phase.addParts("pipe", rules.goals.size(), 1, Part::Use::shown);
  for (const char* arrow : kArrows) phase.parts.push_back({arrow, 1, Part::Use::touched});
  phase.delay = 500ms;
  return rules;
}

void SlidingBlockPuzzle::startfun() {
  obj.reset();
  // How long a step is on the page, from the size of the first block.
  const Rect first = needed("N", 1).bounds();
  const Rect box = rules_.layout.front();
  onPage_ = {first.width / box.width, first.height / box.height};
  hookEach("N", rules_.movable, stage::Input::press, [this](int k) { getPos(k); });
  for (const Arrow arrow : {Arrow::u, Arrow::d, Arrow::l, Arrow::r}) {
    hook(kArrows[static_cast<int>(arrow)], stage::Input::press,
         [this, arrow] { dragObject(arrow); });
  }
}

void SlidingBlockPuzzle::getPos(int k) {
  obj = k;
  for (int other = 1; other <= rules_.movable; ++other)
    needed("N", other).setGlow(other == k ? std::optional(kSelected) : std::nullopt);
}

void SlidingBlockPuzzle::dragObject(Arrow arrow) {
  if (!obj) return;
  constexpr Point steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const Point by = steps[static_cast<int>(arrow)];
  stepBy(*obj, by);
  if (collides(*obj)) stepBy(*obj, {-by.x, -by.y});
  if (goalMet()) solveLock();
}

// `by` is in steps; whatever lies between the puzzle and the block, it moves so far on the page.
void SlidingBlockPuzzle::stepBy(int k, Point by) const {
  stage::Clip& block = needed("N", k);
  const stage::Node& parent = *block.parent();
  const Point at = parent.toPage()(block.position());
  block.setPosition(parent.toLocal({at.x + by.x * onPage_.x, at.y + by.y * onPage_.y}));
}

bool SlidingBlockPuzzle::collides(int k) const {
  // A block stops at its neighbours by its inner area, so that blocks side by side never touch.
  const stage::Clip& block = needed("N", k);
  const stage::Node* hit = block.find("hit");
  const Rect mine = (hit ? *hit : block).bounds();
  for (int other = 1; other <= rules_.blocks; ++other) {
    if (other != k && mine.overlaps(needed("N", other).bounds())) return true;
  }
  return false;
}

bool SlidingBlockPuzzle::goalMet() const {
  int marker = 0;
  for (const int block : rules_.goals) {
    if (!needed("N", block).hitTest(needed("pipe", ++marker))) return false;
  }
  return true;
}

// A skip ends the puzzle as a win does: the input stays off until the opening has played.
void SlidingBlockPuzzle::finopen1() { solveLock(); }

}  // namespace latchkey::levels
