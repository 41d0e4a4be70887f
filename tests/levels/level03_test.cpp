#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>

#include "tests/levels/playthrough.h"
#include "tests/levels/slide_search.h"

namespace latchkey::test {
namespace {

// The sledge board as the level's rules lay it out, in steps.
struct Board {
  std::vector<Rect> blocks;  // the movable ones first
  std::vector<Rect> pipes;
  std::vector<int> goals;  // the block for each pipe
  int movable = 0;
};

Board readBoard() {
  Board board;
  readRules(3, "zoom7", [&board](const runtime::Field& zm22) {
    const auto boxes = [](const runtime::Field& list) {
      std::vector<Rect> all;
      for (const runtime::Field& box : list.items()) {
        const auto n = box.items();
        all.push_back(
            {n[0].number(-99, 99), n[1].number(-99, 99), n[2].number(0, 99), n[3].number(0, 99)});
      }
      return all;
    };
    board = {boxes(zm22["layout"]), boxes(zm22["pipes"]), zm22["goals"].integers(1, 99),
             zm22["movable"].integer(1, 99)};
  });
  return board;
}

Rect shifted(const Rect& box, int dx, int dy) {
  return {box.x + dx, box.y + dy, box.width, box.height};
}

// The fewest arrow presses that win, by a search of every layout that the board can reach; -1 if
// none wins. A block that gets out of the tray's box fails the test: the tray would be open.
int shortestWin(const Board& board) {
  Rect tray;
  for (const Rect& block : board.blocks) tray = tray.united(block);
  // A layout holds the x and y offsets of each movable block.
  const auto boxOf = [&board](const Layout& at, int k) {
    return shifted(board.blocks[static_cast<size_t>(k)], at[2 * static_cast<size_t>(k)],
                   at[2 * static_cast<size_t>(k) + 1]);
  };
  const auto wins = [&](const Layout& at) {
    for (size_t pipe = 0; pipe < board.goals.size(); ++pipe) {
      if (!boxOf(at, board.goals[pipe] - 1).overlaps(board.pipes[pipe])) return false;
    }
    return true;
  };
  const auto steps = [&](const Layout& at, const auto& reach) {
    for (int k = 0; k < board.movable; ++k) {
      for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        Layout moved = at;
        moved[2 * static_cast<size_t>(k)] = static_cast<char>(at[2 * static_cast<size_t>(k)] + dx);
        moved[2 * static_cast<size_t>(k) + 1] =
            static_cast<char>(at[2 * static_cast<size_t>(k) + 1] + dy);
        const Rect box = boxOf(moved, k);
        // The game tests a block's inner area, so that blocks side by side never meet.
        const Rect inner{box.x + .1, box.y + .1, box.width - .2, box.height - .2};
        bool free = true;
        for (int other = 0; other < static_cast<int>(board.blocks.size()) && free; ++other) {
          const Rect there =
              other < board.movable ? boxOf(at, other) : board.blocks[static_cast<size_t>(other)];
          free = other == k || !inner.overlaps(there);
        }
        if (!free) continue;
        const bool inTray = tray.united(box) == tray;
        EXPECT_TRUE(inTray) << "block " << k + 1 << " leaves the tray";
        if (inTray) reach(moved);
      }
    }
  };
  return fewestMoves(Layout(2 * static_cast<size_t>(board.movable), 0), wins, steps);
}

TEST(Level3Board, TheSlidePuzzlesTakeTwentyEightAndFortyOnePressesAtFewest) {
  for (const auto& [view, fewest] : {std::pair{"zoom4", 28}, {"zoom16", 41}}) {
    SCOPED_TRACE(view);
    EXPECT_EQ(fewestPresses(readSlide(3, view)), fewest);
  }
}

TEST(Level3Board, TheSledgeBoardIsClosedAndItsShortestWinTakesTwentyEightSteps) {
  const Board board = readBoard();
  ASSERT_EQ(board.blocks.size(), 14u);
  EXPECT_EQ(shortestWin(board), 28);
}

// Each piece's place is carved full size against the tray's right-hand side: the piece wins there,
// and not while it is a step short of filling it.
TEST(Level3Board, APieceIsHomeOnlyWhenItFillsItsPlace) {
  const Board board = readBoard();
  const double rightSide = board.blocks.back().x;
  for (size_t pipe = 0; pipe < board.pipes.size(); ++pipe) {
    SCOPED_TRACE(pipe);
    const Rect& piece = board.blocks[static_cast<size_t>(board.goals[pipe] - 1)];
    const Rect home{rightSide - piece.width, std::floor(board.pipes[pipe].y), piece.width,
                    piece.height};
    EXPECT_TRUE(home.overlaps(board.pipes[pipe]));
    EXPECT_FALSE(shifted(home, -1, 0).overlaps(board.pipes[pipe]));
  }
}

class Level3 : public testing::Test {
 protected:
  // Fills the sledge board's slots and shows its blocks.
  void openBoard() {
    game.playUpTo("zoom7");
    game.walker.play(game.steps[game.next]);
  }
  Playthrough game{3};
};

TEST_F(Level3, ABlockStepsOnlyWhenSelectedAndNeverIntoAnother) {
  openBoard();
  const auto start = boundsOf(game.hands, "N4");
  game.hands.tap("d");  // nothing is selected
  EXPECT_EQ(boundsOf(game.hands, "N4"), start);

  game.hands.tap("N4");
  game.hands.tap("r");  // the log beside it
  EXPECT_EQ(boundsOf(game.hands, "N4"), start);
  game.hands.tap("d");
  ASSERT_TRUE(start && boundsOf(game.hands, "N4"));
  EXPECT_GT(boundsOf(game.hands, "N4")->y, start->y);
  game.hands.tap("l");  // the tray's side
  game.hands.tap("N1");
  game.hands.tap("d");  // N1 moves, N4 stays
  EXPECT_GT(boundsOf(game.hands, "N4")->y, start->y);

  game.walker.goTo("main1");
  game.walker.goTo("zoom7");
  EXPECT_EQ(boundsOf(game.hands, "N4"), start);
  EXPECT_FALSE(game.hands.isSet("puzzlesolved3"));
}

TEST_F(Level3, TheTrailMapIsWonOnlyOnItsLastCellNotInThatCellsColumn) {
  game.walker.goTo("zoom14");
  const auto press = [this](int button) {
    game.hands.tap(runtime::numbered("s", button));
    game.hands.run("settle");
  };
  press(1);  // leads nowhere from the first cell
  EXPECT_EQ(frameOf(game.hands, "a1"), 2);
  // Cells 2 and 3 lie in the column of the last cell.
  ASSERT_EQ(boundsOf(game.hands, "a2")->x, boundsOf(game.hands, "a30")->x);
  press(2);
  EXPECT_EQ(frameOf(game.hands, "a2"), 2);
  press(4);
  EXPECT_EQ(frameOf(game.hands, "a3"), 2);
  EXPECT_FALSE(game.hands.isSet("puzzlesolved7"));
  press(3);
  press(1);
  EXPECT_EQ(frameOf(game.hands, "a1"), 2);
  EXPECT_EQ(frameOf(game.hands, "a2"), 1);
}

// The sledge board's skip ends it as its win does, with the input off for half a second before the
// opening; the trail map's opens at once.
TEST_F(Level3, ASkipEndsTheSledgeBoardAsItsWinAndTheTrailMapAtOnce) {
  for (const auto& [view, board, flag, wait] : {std::tuple{"zoom7", "zm22", "puzzlesolved3", 500},
                                                {"zoom14", "puzzlesolved7", "puzzlesolved7", 0}}) {
    SCOPED_TRACE(view);
    game.playUpTo(view);
    if (game.steps[game.next + 1].view == view) {
      game.walker.play(game.steps[game.next++]);  // the three pieces in their slots
    }
    const int puzzle = frameOf(game.hands, board);
    game.buySkip();
    EXPECT_TRUE(game.hands.isSet(flag));
    EXPECT_EQ(game.hands.state()["locked"], wait > 0);
    EXPECT_EQ(frameOf(game.hands, board) == puzzle, wait > 0);
    game.hands.run("wait " + std::to_string(wait));
    EXPECT_GT(frameOf(game.hands, board), puzzle);
    game.takeOnly();
  }
}

// The fire that the firestick lights goes on burning: the hearth shows it lit when it is seen
// again, though the rules start its target afresh on every visit.
TEST_F(Level3, TheFireOnceLitIsStillLitOnEveryReturn) {
  game.playUpTo("zoom11");
  EXPECT_FALSE(boundsOf(game.hands, "fire"));
  game.walker.play(game.steps[game.next]);
  ASSERT_TRUE(game.hands.isSet("obj_hit30"));
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    game.walker.goTo("main3");
    game.walker.goTo("zoom11");
    EXPECT_EQ(frameOf(game.hands, "zm5"), 1);  // the target waits for the firestick again
    EXPECT_TRUE(boundsOf(game.hands, "fire"));
  }
}

TEST_F(Level3, EveryObjectOfTheBoardCanBeFoundAndIsGoneOnceTaken) {
  game.playUpTo("zoom7");
  for (const int object : {1, 2, 3})
    EXPECT_TRUE(game.hands.isSet(runtime::numbered("obj_taken", object)));
  game.walker.goTo("main2");
  EXPECT_FALSE(game.hands.reach("object3"));
  game.walker.goTo("zoom6");
  EXPECT_FALSE(game.hands.reach("object1"));
  game.walker.goTo("zoom13");
  EXPECT_FALSE(game.hands.reach("object2"));
}

}  // namespace
}  // namespace latchkey::test
