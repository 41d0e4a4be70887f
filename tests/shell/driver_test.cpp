/*
 * The game is driven here by lines of text and answers with JSON. The first test reads the
 * reported state in every stage from the splash to a hosted level, and takes its tap positions
 * from that state. The second runs the built program as a process of its own, with its commands in
 * a file, to check its answers and its exit codes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell/player.h"
#include "tests/shell/process.h"
#include "tests/support/files.h"

namespace latchkey::test {
namespace {

using nlohmann::json;

// Takes the first element with that path. The null result is what the tests compare with to show
// that an element is not reported.
json elementOf(const json& state, std::string_view path) {
  for (const json& element : state["elements"]) {
    if (element["path"] == path) return element;
  }
  return nullptr;
}

TEST(Driver, ReportsTheShellAndTheHostedLevel) {
  // The game gets an assets folder of its own: links to the real shell files, but the small test
  // level in place of level 1. It has to be complete before the game starts.
  const platform::TemporaryFolder assets;
  DrivenGame game;
  for (const char* file : {"shell.pack", "chrome.pack", "NotoSans-Bold.ttf"}) {
    std::filesystem::create_symlink(game.assetsFolder / file, assets.path() / file);
  }
  std::filesystem::create_directory(assets.path() / "levels");
  writeFile(assets.path() / "levels/level1.pack", smallLevel());
  game.assetsFolder = assets.path();
  game.start();
  EXPECT_EQ(game.run("state")["page"], "splash");
  game.goToGrid();

  json state = game.run("state");
  // The page comes from the shell, but the label belongs to a level, so it is null on the grid.
  EXPECT_EQ(state["label"], nullptr);
  // The text is compared because JSON numbers 200 and 200.0 count as equal, while their texts
  // differ.
  EXPECT_EQ(state["coins"].dump(), "200");
  EXPECT_EQ(elementOf(state, "totalcoins")["text"], "200");
  EXPECT_EQ(elementOf(state, "dragger/dragger/S16")["at"], nullptr) << "on the next page";
  EXPECT_EQ(elementOf(state, "prevlevel"), nullptr) << "hidden";
  // The reported point goes back in as a tap, which shows that a client can play from the state
  // alone.
  const json at = elementOf(state, "dragger/dragger/S1")["at"];
  game.run("tap " + at[0].dump() + " " + at[1].dump());
  game.settle();

  game.tap("gameMc/play_btn");
  game.touch("gameMc/object1");
  // The pickup locks the input while it runs. 600 ms later the lock is gone and the item lies in
  // its slot.
  EXPECT_EQ(game.run("state")["locked"], true);
  game.run("wait 600");
  state = game.run("state");
  EXPECT_EQ(state["page"], "game");
  EXPECT_EQ(state["label"], "main1");
  EXPECT_EQ(state["locked"], false);
  EXPECT_EQ(state["flags"], json{"obj_taken1"});
  EXPECT_EQ(state["inventory"], json::parse(R"([{"slot": 1, "item": 1, "count": 1}])"));
  // The brackets around the expected value keep the macro from splitting it at its commas.
  EXPECT_EQ(elementOf(state, "gameMc/open1/mc")["bounds"], (json{440, 140, 120, 240}));
}

TEST(Driver, TheProgramAnswersEachLineWithOneLineAndRefusesNonsense) {
  const platform::TemporaryFolder folder;
  const std::string here = folder.path();
  const std::string program = LATCHKEY_BUILD_DIR "/latchkey-drive --data " + here;
  // Each command is paired with whether it should succeed. Among the refused ones are a missing
  // and a surplus number, a negative time, a byte that is not valid UTF-8, an empty line and a
  // folder as the picture's name. The last command shows that a file name may contain a space.
  const std::vector<std::pair<std::string, bool>> commands{
      {"settle", true},      {"tap 1", false},
      {"move 1 2 3", false}, {"wait -1", false},
      {"\xff", false},       {"", false},
      {"shot /", false},     {"wait 40000", true},
      {"state", true},       {"shot " + here + "/a b.png", true}};
  std::string input;
  for (const auto& command : commands) input += command.first + "\n";
  writeFile(here + "/in", input);
  // Refused commands do not end the program or spoil its exit code. The date is a real leap day,
  // while the same day of 2023 below does not exist and gives exit code 2.
  EXPECT_EQ(Process(program + " --date 2024-02-29 <" + here + "/in >" + here + "/out").finish(), 0);

  std::istringstream answers(readFile(here + "/out"));
  std::string line;
  for (const auto& [command, ok] : commands) {
    std::getline(answers, line);
    EXPECT_EQ(json::parse(line)["ok"], ok) << command;
  }
  // One answer was read per command, so a further line would mean that some command had answered
  // twice.
  EXPECT_FALSE(std::getline(answers, line));
  EXPECT_TRUE(std::filesystem::exists(here + "/a b.png"));
  EXPECT_EQ(Process(program + " --date 2023-02-29 </dev/null 2>/dev/null").finish(), 2);
}

}  // namespace
}  // namespace latchkey::test
