/*
 * Turns a manifest into a stage library: symbols with their frames, labels and children, and
 * exported names that point at them. Symbols are read in the manifest's order, and each joins the
 * library only after its children are read and its tree is measured. A child can therefore refer
 * by index to an earlier symbol, whose size is already known. The finished library is moved out,
 * so one reader serves one manifest.
 */
#include "runtime/symbol_reader.h"

#include <algorithm>

#include "runtime/package.h"

namespace latchkey::runtime {
namespace {

constexpr size_t kMostSymbols = 20'000;
constexpr size_t kMostChildren = 1024;
// Counts placements, not distinct symbols. If the first symbol is empty and each later one places
// its predecessor twice, the trees have 1, 3, 7 nodes and so on: the fourteenth has 16383 and
// passes, the fifteenth has 32767 and is refused.
constexpr int kMostNodesInTree = 20'000;
constexpr int kDeepestTree = 24;
constexpr double kFarthest = 100'000;
constexpr int kWhite = 0xFFFFFF;

Rect readRect(const Field& field) {
  const auto n = field.numbers(4, kFarthest);
  return {n[0], n[1], n[2], n[3]};
}

Point readPoint(const Field& field) {
  // A missing point is the origin, so "at" and "corner" may be left out.
  if (!field.present()) return {};
  const auto n = field.numbers(2, kFarthest);
  return {n[0], n[1]};
}

std::uint32_t readColour(const Field& field) {
  return static_cast<std::uint32_t>(field.integer(0, kWhite));
}

// Each is frame, x, y, scale x, scale y, rotation, skew, opacity, ease.
std::vector<stage::Keyframe> readKeys(const Field& list) {
  std::vector<stage::Keyframe> keys;
  for (const Field& field : list.items()) {
    const auto n = field.numbers(9, kFarthest);
    // Frames must rise strictly: with keys at 1, 5 and 5, the third is refused.
    field.require(keys.empty() || n[0] > keys.back().frame, "is out of order");
    // The ease is checked here because it is cast to the enum below; the cast to int drops any
    // fraction.
    field.require(std::max(std::abs(n[3]), std::abs(n[4])) <= 64 && std::abs(n[6]) <= 80 &&
                      n[8] >= 0 && n[8] <= static_cast<int>(stage::Ease::inOut),
                  "is not a possible pose");
    keys.push_back({n[0],
                    {{n[1], n[2]}, n[3], n[4], n[5], n[6], n[7]},
                    static_cast<stage::Ease>(static_cast<int>(n[8]))});
  }
  return keys;
}

class SymbolReader {
 public:
  explicit SymbolReader(const std::vector<stage::PictureArt>& pictures) : pictures_(pictures) {}

  stage::Library read(const Field& manifest) {
    for (const Field& field : manifest["symbols"].items(kMostSymbols)) readSymbol(field);
    for (const auto& [name, field] : manifest["exports"].entries()) {
      // Exports are plain pointers to symbols that the library owns. Moving the library out keeps
      // them valid, as the symbols themselves stay where they are on the heap.
      library_.exports[name] = library_.symbols[indexIn(library_.symbols, field)].get();
    }
    return std::move(library_);
  }

 private:
  struct TreeSize {
    int nodes = 1;
    int depth = 1;
  };

  // Reads an index that must lie within the list as it is now. An empty list gives the range 0 to
  // -1, which no index fits.
  template <typename List>
  static size_t indexIn(const List& list, const Field& field) {
    return static_cast<size_t>(field.integer(0, static_cast<int>(list.size()) - 1));
  }

  void readSymbol(const Field& field) {
    auto symbol = std::make_unique<stage::Symbol>();
    symbol->frames = field["frames"].integerOr(0, 1, kMostFrames);
    symbol->loops = field["loops"].isTrue();
    for (const auto& [label, frame] : field["labels"].entries()) {
      // Labels are bounded by the frame count, so that has to be read first.
      symbol->labels[label] = frame.integer(1, symbol->frames);
    }
    if (const Field area = field["area"]; area.present()) symbol->area = readRect(area);
    if (const Field window = field["window"]; window.present()) symbol->window = readRect(window);

    TreeSize size;
    for (const Field& child : field["children"].items(kMostChildren)) {
      const stage::Placement& placed = symbol->children.emplace_back(readPlacement(child));
      const stage::Symbol* inner = placed.symbol();
      const TreeSize below = inner ? sizes_.at(inner) : TreeSize{};
      // A leaf counts as one node of depth 1. A symbol with a picture and a child symbol of 3
      // nodes and depth 2 goes from {1, 1} to {2, 2} and then to {5, 3}.
      size = {size.nodes + below.nodes, std::max(size.depth, below.depth + 1)};
      // Passed upwards, so a symbol also holds names when only something deep inside it is named.
      symbol->holdsNames |= !placed.name.empty() || (inner && inner->holdsNames);
    }
    field.require(size.nodes <= kMostNodesInTree && size.depth <= kDeepestTree,
                  "is too large or too deep");
    // Must come before the move below, which leaves the pointer empty.
    sizes_[symbol.get()] = size;
    library_.symbols.push_back(std::move(symbol));
  }

  stage::Placement readPlacement(const Field& field) const {
    stage::Placement placed;
    if (const Field name = field["name"]; name.present()) placed.name = name.name();
    // The first kind present wins, in the order picture, symbol, text; a child with none of them
    // is a filled box.
    if (const Field picture = field["picture"]; picture.present()) {
      stage::PictureArt art = pictures_[indexIn(pictures_, picture)];
      const Point corner = readPoint(field["corner"]);
      // The drawn box and the solid part move by the same corner, so they stay aligned.
      placed.art = stage::PictureArt{art.picture, art.box.moved(corner), art.solid.moved(corner)};
    } else if (const Field symbol = field["symbol"]; symbol.present()) {
      placed.art = library_.symbols[indexIn(library_.symbols, symbol)].get();
    } else if (const Field text = field["text"]; text.present()) {
      // The choice's position is cast to the enum, so this list must keep the order of
      // platform::Align.
      const auto align = field["align"].choice({"left", "centre", "right"});
      placed.art = stage::TextArt{readRect(field["box"]),
                                  {field["size"].number(4, 200), readColour(field["colour"]),
                                   static_cast<platform::Align>(align)},
                                  text.text()};
    } else {
      placed.art = stage::FillArt{readRect(field["box"]), readColour(field["colour"])};
    }
    if (const Field on = field["on"]; on.present()) {
      const auto range = on.numbers(2, stage::Placement::kForever);
      placed.firstFrame = range[0];
      placed.lastFrame = range[1];
    }
    placed.pose.position = readPoint(field["at"]);
    if (const Field alpha = field["alpha"]; alpha.present()) {
      placed.pose.opacity = alpha.number(0, 1);
    }
    placed.keys = readKeys(field["keys"]);
    placed.hidden = field["hidden"].isTrue();
    placed.scenery = field["scenery"].isTrue();
    for (const auto& [key, value] : field["tags"].entries(8)) placed.tags[key] = value.text();
    return placed;
  }

  const std::vector<stage::PictureArt>& pictures_;
  stage::Library library_;
  std::map<const stage::Symbol*, TreeSize> sizes_;
};

}  // namespace

stage::Library readLibrary(const Field& manifest, const std::vector<stage::PictureArt>& pictures) {
  return SymbolReader(pictures).read(manifest);
}

}  // namespace latchkey::runtime
