/*
 * Packs small drawings written to a temporary folder, then either loads the package and measures
 * its clips on a stage, or compares the reported fault. The base fixture does the writing, packing
 * and showing; the derived one adds a small complete level that tests pack whole or with a piece
 * of text replaced. Calls within one test share the folder, so files and cached pictures from an
 * earlier call are still there for the next. They share the stage too: showing a symbol removes
 * the one before it, so references to earlier clips must not be used afterwards.
 */
#include "tools/pack/packer.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <array>
#include "platform/temporary_folder.h"
#include "runtime/package.h"
#include "runtime/puzzle_kinds.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "tools/pack/source.h"

namespace latchkey::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Packer : public testing::Test {
 protected:
  Packer() { std::filesystem::create_directory(job_.shared); }

  // The drawing starts on line 1 of art.svg.
  Packed packed(const std::string& drawing, const std::string& rules = {}) const {
    writeFile(job_.source / "art.svg", "<svg>" + drawing + "</svg>");
    // Without rules no file is written, but a level.yaml from an earlier call in the same test
    // stays.
    if (!rules.empty()) writeFile(job_.source / "level.yaml", rules);
    return pack(job_, runtime::PuzzleKinds::kit());
  }
  // Gives the message of the fault, or "none" if packing succeeds. An exception of another type
  // passes through and fails the test.
  std::string faultOf(const std::string& drawing, const std::string& rules = {}) const {
    try {
      packed(drawing, rules);
    } catch (const SourceError& error) {
      return error.what();
    }
    return "none";
  }
  stage::Clip& show(const Packed& package, const std::string& symbol) {
    // The old clips leave the stage and the turn ends before package_, whose library they came
    // from, is replaced.
    stage_.root().removeChildren();
    stage_.endTurn();
    package_ = std::move(*runtime::loadPackage(package.bytes));
    return stage_.root().add<stage::Clip>(package_.library.get(symbol));
  }

  // Must stay above job_: members are initialised in the order of declaration, and the job's paths
  // are built from this folder.
  platform::TemporaryFolder folder_;
  PackJob job_{
      folder_.path() / "source", folder_.path() / "shared", folder_.path() / "cache", {}, 2};
  runtime::Package package_;
  stage::Stage stage_;
};

TEST_F(Packer, DefinitionsTakeArgumentsAndContentAndReplaceSharedOnes) {
  // The shared peg is 1 by 1 and the drawing's own is 8 by 6, so the sizes below tell which was
  // used. The gap defaults to {pitch}, which only the drawing sets.
  writeFile(job_.shared / "shared.svg", R"(<svg>
    <def id="peg"><rect box="0 0 1 1"/></def>
    <def id="rack" pegs="1" gap="{pitch}">
      <g for="k in 1..pegs" if="k != 2" let="x = k*gap" at="{x} 0"><content of="peg" k="{k}"/></g>
    </def></svg>)");
  const stage::Clip& wall = show(packed(R"(
    <let pitch="20"/>
    <def id="peg"><rect box="0 0 8 6"/></def>
    <g symbol="wall"><rack pegs="3" at="100 50 2"><peg part="peg" name="s{k}"/><peg name="stray"/></rack></g>)"),
                                 "wall");
  // The rack stands at 100 50 at scale 2. With a gap of 20, s1 lies at 100 + 20 * 2 = 140 and s3
  // at 100 + 60 * 2 = 220, and a peg of 8 by 6 becomes 16 by 12.
  EXPECT_EQ(wall.clip("s1").bounds(), (Rect{140, 50, 16, 12}));
  EXPECT_EQ(wall.clip("s3").bounds(), (Rect{220, 50, 16, 12}));
  // The rack's `if` leaves out k = 2.
  EXPECT_EQ(wall.find("s2"), nullptr);
  // It has no part="peg", so the rack's content element does not place it.
  EXPECT_EQ(wall.find("stray"), nullptr);
}

TEST_F(Packer, PartsGetTheirFramesMotionAndTouchAreas) {
  stage::Clip& box = show(packed(R"(<g symbol="box" frames="11" labels="open:11"><g at="0 0 2">
    <rect name="lid" box="0 0 20 20" move="y -10 linear" shadow="4 4 3 .3"/>
    <g name="late" on="50%-"><rect box="0 0 4 4"/><hit box="0 0 30 30"/></g>
    <g name="dial" faces="3"><rect box="0 0 {face*10} 5"/></g></g></g>)"),
                          "box");
  EXPECT_EQ(box.clip("lid").bounds(), (Rect{0, 0, 40, 40})) << "a soft shadow cannot be touched";
  // Frame 6 is halfway from 1 to 11: the lid has moved -5 of its -10, which the scale of 2 turns
  // into -10.
  box.gotoAndStop(6);
  EXPECT_EQ(box.clip("lid").position().y, -10);
  EXPECT_EQ(box.find("late"), nullptr);
  box.gotoAndStop("open");
  // The hit box of 30 by 30, doubled, sets the bounds here, not the 4 by 4 that is painted.
  EXPECT_EQ(box.clip("late").bounds(), (Rect{0, 0, 60, 60}));
  box.clip("dial").gotoAndStop(3);
  // Face 3 draws a width of 3 * 10, doubled to 60.
  EXPECT_EQ(box.clip("dial").bounds().width, 60);
}

TEST_F(Packer, PaintsOnlyWhatChangedAndAlwaysGivesTheSameBytes) {
  const auto drawing = [](const std::string& paint, const std::string& place) {
    return R"(<linearGradient id="wood"><stop stop-color=")" + paint + R"("/></linearGradient>
      <g symbol="room"><rect box="0 0 50 50" fill="@wood"/><circle name="ball" c="0 0 9" at=")" +
           place + R"("/></g>)";
  };
  const Packed first = packed(drawing("#853", "10 10"));
  // One picture for the rectangle and one for the ball.
  EXPECT_EQ(first.picturesPainted, 2U);
  const Packed again = packed(drawing("#853", "10 10"));
  EXPECT_EQ(again.picturesPainted, 0U);
  EXPECT_EQ(again.bytes, first.bytes);
  // Moving the ball changes only its place, so its picture still comes from the cache.
  EXPECT_EQ(packed(drawing("#853", "30 10")).picturesPainted, 0U);
  // The new colour sits in the gradient, not in the rectangle that refers to it, yet the rectangle
  // must be painted again; the ball is not.
  EXPECT_EQ(packed(drawing("#358", "30 10")).picturesPainted, 1U);

  // Cuts each cached file to half its length, so that it is present but incomplete.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(job_.cache)) {
    if (entry.is_regular_file()) std::filesystem::resize_file(entry, entry.file_size() / 2);
  }
  EXPECT_EQ(packed(drawing("#853", "10 10")).bytes, first.bytes) << "a damaged cache is not used";
}

TEST_F(Packer, AFaultInADrawingIsReportedWithItsFileLineAndCause) {
  // The jar and the maze are defined in the frame around each row, further down. A plain raw
  // string would end at the )" within spin(3)", hence the delimiter x in that row.
  for (const auto& [line, cause] : std::vector<std::pair<std::string, std::string>>{
           {R"(<rect box="0 0 9 9">)", "mismatch"},
           {R"(<vase/>)", R"(there is no <def id="vase">)"},
           {R"(<jar hieght="3"/>)", "<jar> has no hieght"},
           {R"(<jar height="{tall}"/>)", "nothing is called tall"},
           {R"(<jar height="low"/>)", "should be 4 or more numbers"},
           {R"(<maze/>)", "is drawn inside itself"},
           {R"(<g for="1..3"/>)", R"(write for="value in list")"},
           {R"(<path d="M0 0L5"/>)", "the path is broken"},
           {R"x(<jar transform="spin(3)"/>)x", "there is no transform spin"},
           {R"(<rect box="0 0 9 9" fill="@marble"/>)", "nothing has the id marble"},
           {R"(<rect box="0 0 9000 9"/>)", "too large a picture"},
           {R"(<jar on="2"/>)", "nothing round this part has frames"},
           {R"(<g frames="3"><jar move="up 4"/></g>)", R"(cannot change "up")"},
           {R"(<g frames="3"><jar move="3: x 1; 2: x 2"/></g>)", "one after another"},
           {R"(<g shadow="1 1 1"><jar name="inside"/></g>)", "cannot span"},
           {R"(<label lang="en" box="0 0 20 12">Far too long a text</label>)", "does not fit"},
           // Ordinary XML tools refuse these, so the packer does too.
           {R"(<jar height="{3 < 4 ? 9 : 8}"/>)", "a bare < in height"},
           {R"(<rect box="0 0 9 9" fill="@a&b"/>)", "a bare & in fill"},
           {R"(<label lang="en" box="0 0 90 12">salt & tea</label>)", "a bare & in the text"}}) {
    const std::string fault = faultOf(
        R"(<def id="jar" height="9"><rect box="0 0 9 {height}"/></def><def id="maze"><maze/></def>
           <g symbol="shelf">
           )" +
        line + "</g>");
    EXPECT_THAT(fault, AllOf(HasSubstr("art.svg:3: "), HasSubstr(cause))) << line;
  }
}

class LevelPacker : public Packer {
 protected:
  // Replaces the first match only, and returns a text without a match unchanged, so one pair can
  // be tried on both the drawing and the rules.
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }

  // The lock needs Clue1_saw, which looking at zoom2 sets. Tests expect faults at fixed lines of
  // this text and of art_, so an added line shifts those numbers.
  const std::string rules_ = R"(store: test
items: {1: {name: Key}}
views:
  main1: {}
  zoom1:
    hint: {}
    holds:
      - {kind: WheelLock, flag: puzzlesolved1, dials: 1..2, needs: Clue1_saw, frames: 5}
      - {kind: Openable, flag: open1}
  zoom2: {sets: Clue1_saw}
)";
  // An item is 44 square, just the least size that the packer accepts for a touch area, so any
  // shrinking is a fault. The hint page shows object1 and zoom2, where the lock's clue is.
  const std::string art_ = R"(<def id="item1"><rect box="-22 -22 44 44"/></def>
<g name="main1"><item1 name="object1" at="100 100"/>
  <g name="zoom1" at="400 300 .25"><hit box="-200 -200 400 400"/>
    <item1 name="note" clue="puzzlesolved1" seen="near" at="{puzzlesolved1.dials[2]*100} -100"/>
    <g name="puzzlesolved1"><item1 for="k in 1..2" name="s{k}" faces="3" at="{k*60} 0"/>
      <g name="open1" on="end"><rect name="mc" box="-100 0 50 50"/></g></g>
  </g><g name="zoom2" at="600 150 .25"><hit box="-200 -200 400 400"/></g></g>
<g hint="zoom1"><shot find="object1" width="40"/><shot find="zoom2" width="40"/></g>)";
};

TEST_F(LevelPacker, AZoomViewIsACameraOnItsRoom) {
  const Packed level = packed(art_, rules_);
  const stage::Clip& room = show(level, "main1");
  // The hit box of 400 by 400 at scale .25 is 100 by 100 round the point 400 300.
  EXPECT_EQ(room.clip("zoom1").bounds(), (Rect{350, 250, 100, 100}));
  EXPECT_TRUE(room.clip("puzzlesolved1").isScenery());
  // The note is marked seen="near", so the room leaves it out and only the zoom view has it.
  EXPECT_EQ(room.find("note"), nullptr);

  const stage::Clip& zoom = show(level, "zoom1");
  // The zoom view undoes the .25 and puts the zoom's origin at 362 240: s1, at 60 0, has its
  // centre at 422 240 and its corner 22 less each way.
  EXPECT_EQ(zoom.clip("puzzlesolved1/s1").bounds(), (Rect{400, 218, 44, 44}));
  // The second dial is 2, so the note stands at 200 -100 from that origin.
  EXPECT_EQ(zoom.clip("note").bounds().centre(), (Point{562, 140}));
  EXPECT_EQ(zoom.find("object1"), nullptr);
}

TEST_F(LevelPacker, TheStartMenuShowsTheFirstRoomUnlessTheLevelDrawsItsOwnBackdrop) {
  const Rect room = show(packed(art_, rules_), "start").bounds();
  const std::string backdrop = R"(<g start="yes"><rect box="100 60 200 120" fill="#c84"/></g>)";
  EXPECT_NE(room, (Rect{100, 60, 200, 120}));
  EXPECT_EQ(show(packed(art_ + backdrop, rules_), "start").bounds(), (Rect{100, 60, 200, 120}));
  EXPECT_THAT(faultOf(art_ + backdrop + backdrop, rules_),
              AllOf(HasSubstr("art.svg:8: "), HasSubstr("has a backdrop already")));
}

TEST_F(LevelPacker, BrokenRulesAndUnfairLevelsAreRefused) {
  struct Case {
    std::string from;
    std::string to;
    std::string where;
    std::string cause;
  };
  for (const Case& each : std::vector<Case>{
           {"  main1: {}", "  main1: {}\n  main1: {}", "level.yaml:5", "main1 is given twice"},
           {"frames: 5", "frams: 5", "level.yaml:8", "frams: is not a known key"},
           {"dials: 1..2", "dials: 1..3", "level.yaml:8", "s3 is not drawn"},
           {"main1: {}", "main1: {}\n  main2: {}", "level.yaml:5", "main2 is not drawn"},
           {"main1: {}", "main1: {hint: {}}", "level.yaml:4", "its hint has no page"},
           {"Key}}", "Key}, 2: {name: Bar}}", "level.yaml:2", R"(no <def id="item2">)"},
           {"    hint: {}\n", "", "art.svg:8", "no hint button leads to this page"},
           {R"(find="object1")", R"(find="object2")", "art.svg:8", "nothing is called object2"},
           {R"(find="zoom2")", R"(view="zoom2")", "art.svg:8",
            "not show where its clue is (zoom2)"},
           {R"(clue="puzzlesolved1")", "", "level.yaml:8", R"(says clue="puzzlesolved1")"},
           {R"(clue="puzzlesolved1")", R"(clue="zm1")", "art.svg:4", "a clue to nothing"},
           {R"(400"/></g></g>)", R"(400"/><item1 name="card" clue="puzzlesolved1"/></g></g>)",
            "art.svg:7", "can be read before zoom2 is looked at"},
           {"{k*60} 0", "{k*60} 0 .9", "art.svg:3", "needs 44 square"},
           {"{k*60} 0", "{k*30} 0", "art.svg:3", "overlaps"},
           {"{k*60} 0", "{k*60} -200", "art.svg:3", "clear of the top bar"},
           {"{k*60} 0", "{k*60 - 400} 210", "art.svg:3", "the back button"},
           {"-100 0 50 50", "-100 0 30 30", "art.svg:3", "open1/mc"},
           {R"(at="100 100")", R"(at="400 300")", "art.svg:2", "overlaps"}}) {
    // The pair goes to both texts, though it is meant for one; a pair that matches neither leaves
    // a sound level, and "none" then fails the row.
    EXPECT_THAT(faultOf(replaced(art_, each.from, each.to), replaced(rules_, each.from, each.to)),
                AllOf(HasSubstr(each.where + ": "), HasSubstr(each.cause)))
        << each.to;
  }
}

TEST_F(LevelPacker, OutlinesAndSlotsOfOneBoardTakeDropsInPlacesOfTheirOwn) {
  const std::string rules = R"(store: test
items: {1: {name: Key}}
views:
  main1: {}
  zoom1:
    holds:
      - {kind: DragToOutlinePuzzle, flag: puzzlesolved1, pieces: 2}
      - {kind: SlotReceiver, flag: obj_hit1..2, item: 1}
)";
  const std::string art = R"(<def id="item1"><rect box="-22 -22 44 44"/></def>
<g name="main1">
  <g name="zoom1" at="400 300 .25"><hit box="-200 -200 400 400"/>
    <g name="puzzlesolved1"><item1 for="k in 1..2" name="s{k}" at="{k*100 - 300} 150"/>
      <item1 for="k in 1..2" name="ss{k}" at="{k*50} -50"/></g>
    <g name="obj_hit1"><item1 for="k in 1..2" name="s{k}" faces="2" at="{k*50} 50"/></g>
  </g></g>)";
  // The unchanged board must pass first, so that the faults below come from the new spacing alone.
  EXPECT_EQ(faultOf(art, rules), "none");
  // Spots 44 wide and 50 apart leave a gap of 6; at 40 apart they overlap by 4. The second then
  // has its centre at 362 + 80 = 442 and its left edge at 420, as the messages say.
  for (const auto& [from, to, cause] : std::vector<std::array<std::string, 3>>{
           {"{k*50} -50", "{k*40} -50",
            "puzzlesolved1/ss2 (420 168 44 44) takes drops meant for puzzlesolved1/ss1"},
           {"{k*50} 50", "{k*40} 50",
            "obj_hit1/s2 (420 268 44 44) takes drops meant for obj_hit1/s1"}}) {
    EXPECT_THAT(faultOf(replaced(art, from, to), rules),
                AllOf(HasSubstr("art.svg:3: in zoom1, "), HasSubstr(cause)))
        << to;
  }
}

}  // namespace
}  // namespace latchkey::pack
