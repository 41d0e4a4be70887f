#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/package.h"
#include "tests/levels/playthrough.h"
#include "tests/support/files.h"

namespace latchkey::test {

// Reads the rules of the member that a view holds, as the level's package has them.
inline void readRules(int level, const std::string& view,
                      const std::function<void(const runtime::Field&)>& read) {
  const auto loaded = runtime::loadPackage(
      readFile(std::string(kAssets) + "/levels/level" + std::to_string(level) + ".pack"),
      [&](const runtime::Field& manifest, const runtime::Package&) {
        read(manifest["level"]["views"][view]["holds"]);
      });
  EXPECT_TRUE(loaded);
}

// A slide puzzle's rules, as the package has them; the cells count from 0.
struct Slide {
  std::vector<int> start;
  std::vector<int> goal;  // 0 where any tile will do
  int empty = 0;
  std::vector<std::vector<int>> ways;  // the neighbours of each cell
};

inline Slide readSlide(int level, const std::string& view) {
  Slide slide;
  readRules(level, view, [&slide](const runtime::Field& rules) {
    slide = {rules["start"].integers(1, 9), rules["goal"].integers(0, 9),
             rules["empty"].integer(1, 9)};
    const int cells = static_cast<int>(slide.start.size());
    const runtime::Field genarr = rules["genarr"];
    for (int k = 0; k < cells; ++k) {
      auto& row = slide.ways.emplace_back();
      if (genarr.isMap()) {  // a grid, by its columns
        const int columns = genarr["columns"].integer(1, cells);
        if (k >= columns) row.push_back(k - columns);
        if (k % columns != 0) row.push_back(k - 1);
        if (k % columns != columns - 1) row.push_back(k + 1);
        if (k + columns < cells) row.push_back(k + columns);
      } else {
        for (const int way : genarr.items()[static_cast<size_t>(k)].integers(1, cells))
          row.push_back(way - 1);
      }
    }
  });
  return slide;
}

// A board's layout as a short text, so that layouts are cheap to keep and compare.
using Layout = std::string;

// The fewest moves from `start` to a layout that `wins`, by a search of every layout that the moves
// reach; -1 if none wins. `moves(layout, reach)` calls `reach` with each layout one move away.
template <class Wins, class Moves>
int fewestMoves(const Layout& start, const Wins& wins, const Moves& moves) {
  std::unordered_map<Layout, int> made{{start, 0}};
  std::deque<Layout> next{start};
  while (!next.empty()) {
    const Layout at = next.front();
    next.pop_front();
    const int steps = made[at];
    if (wins(at)) return steps;
    moves(at, [&](const Layout& moved) {
      if (made.emplace(moved, steps + 1).second) next.push_back(moved);
    });
  }
  return -1;
}

// The fewest presses from the start to the goal; -1 if none gets there. A layout has a character
// for each cell; tiles of one kind are alike, so the search looks at far fewer layouts than a board
// of 25 has.
inline int fewestPresses(const Slide& slide) {
  const auto fits = [&slide](const Layout& tiles) {
    return std::ranges::equal(tiles, slide.goal,
                              [](char tile, int wanted) { return wanted == 0 || tile == wanted; });
  };
  const auto slides = [&slide](const Layout& tiles, const auto& reach) {
    const auto gap = tiles.find(static_cast<char>(slide.empty));
    for (const int from : slide.ways[gap]) {
      Layout moved = tiles;
      std::swap(moved[gap], moved[static_cast<size_t>(from)]);
      reach(moved);
    }
  };
  return fewestMoves(Layout(slide.start.begin(), slide.start.end()), fits, slides);
}

}  // namespace latchkey::test
