#pragma once

#include <functional>
#include <optional>

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// For each cell or button, from the first on, a list of cells.
using CellTable = std::vector<std::vector<int>>;

CellTable readCellTable(const Field& field, size_t cells);
// A list for each cell, or {columns: N} for a grid whose cells touch at their sides.
CellTable readNeighbours(const Field& field, size_t cells);
bool lists(const CellTable& table, int row, int cell);

// What the tile puzzles share. The cells never move: the frame that a cell shows is its tile.
//
// A move changes the layout, the store and the win at once. Only the picture takes time, so a move
// that is cut short loses nothing.
class TileBoard : public Puzzle {
 public:
  struct Rules {
    std::string prefix;  // of the cells
    std::vector<int> start;
    std::vector<int> goal;      // 0 where any tile will do
    int storearr = 0;           // the number under which the layout is kept; 0 if it is not
    Flag swapvar;               // says that the kept layout has been started
    stage::Duration lingers{};  // between finopen1 and the opening
  };
  static Rules read(const Field& field, Phase& phase, const std::string& prefix, Part::Use cellUse);

  TileBoard(const PuzzleSite& site, const Rules& rules) : Puzzle(site), board_(rules) {}

  void showFresh() override;
  void showDone() override;

 protected:
  struct Move {
    int from;
    int to;
  };
  static constexpr stage::Duration kMoveTime = 500ms;

  // Hooks the cells to `click_fun`, unless the family hooks buttons of its own.
  virtual void hookControls();
  // A press on control k.
  virtual void click_fun(int k) = 0;
  // Shows tiles on their way, and then calls `done`. `tiles` holds what travels with each move.
  virtual void travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
                      std::function<void()> done);

  int cells() const { return static_cast<int>(tiles_.size()); }
  int tileOn(int k) const { return tiles_[static_cast<size_t>(k - 1)]; }
  stage::Clip& cell(int k) const { return needed(board_.prefix, k); }

  // Each tile goes from one cell to another, all together. A cell that no tile comes to gets the
  // tile `leftBehind`.
  void move(const std::vector<Move>& moves, int leftBehind = 0);
  void mark(int k);
  void unmarkAll();

  bool keepsControlsOnceWon_ = false;

 private:
  void startfun() final;
  void finopen1() final;
  // The end of a move's picture.
  void truefun();
  // Writes the layout into the store, if it is kept.
  void storevalue();
  void show(const std::vector<int>& tiles) const;
  std::vector<int> keptLayout() const;

  const Rules& board_;
  std::vector<int> tiles_;
  stage::Node* hide_mc1 = nullptr;  // takes the presses while tiles move
  bool completing_ = false;
};

}  // namespace latchkey::runtime
