/*
 * These tests walk through the pages and panels of the shell: the way from the splash to the grid,
 * the language, the switches, the closing dialog and the outside links. They tap named elements
 * and read the page name and the frames, since a frame stands for a language, a switch position or
 * the kind of question. Several start the game twice, to tell what lasts from what belongs to one
 * run. The walkthrough links at the end are computed without a game.
 */
#include <gmock/gmock.h>

#include "shell/links.h"
#include "stage/hit_test.h"
#include "tests/shell/player.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Pages : testing::Test, ScriptedGame {};

TEST_F(Pages, LeadFromTheSplashToTheGridAndTheMainPages) {
  start();
  // The continue button appears with the hundredth frame and not before.
  wait(stage::kFrameTime * 99);
  EXPECT_FALSE(shows("continue_btn"));
  wait(stage::kFrameTime);
  tap("continue_btn");
  EXPECT_EQ(page(), "start");
  EXPECT_EQ(frameOf("langpanel/bt1"), 2);
  tap("langpanel/close_bt");
  EXPECT_EQ(page(), "levelpage1");
  tap("backbt");
  EXPECT_EQ(page(), "mainpage1");
  tap("menu_mc/mc");
  tap("optionPanel/menubt");
  EXPECT_EQ(page(), "mainpage");
  // No wake-up is due, so a page at rest leaves the program nothing to do until the next input.
  EXPECT_EQ(app().nextWake(), std::nullopt) << "nothing moves at rest";
  tap("play_bt/mc");
  EXPECT_EQ(page(), "levelpage1");
}

TEST_F(Pages, AnOpenPanelTakesEveryTap) {
  // Each entry gives the taps that open a panel, then the panel that must lie on top. The empty
  // one stands for the back key. Level 70 brings up an offer and 71 an alert, and both are on the
  // page that turnTo(70) shows.
  const std::vector<std::pair<std::vector<std::string>, std::string>> ways{
      {{"menu_mc/mc"}, "optionPanel"},
      {{"menu_mc/mc", "optionPanel/help_bt"}, "optionPanel"},
      {{"menu_mc/mc", "optionPanel/langmc"}, "langpanel"},
      {{"earn_bt"}, "purchasepanel"},
      {{"earn_bt", "purchasepanel/coinoption/mc1"}, "spinPanel"},
      {{"dragger/dragger/S70"}, "levelpanel"},
      {{"dragger/dragger/S71"}, "alertpanel"},
      {{}, "gamesClose_mc"}};
  for (const auto& [taps, name] : ways) {
    start();
    goToGrid();
    turnTo(70);
    for (const std::string& path : taps) tap(path);
    if (taps.empty()) back();
    const stage::Node& panel = element(name);
    // Instead of tapping, this asks for every button outside the panel whether any point of it can
    // be hit. None may be found, so a gap in the panel's cover fails the test with the path of the
    // button.
    game().stage().root().visit([&](const stage::Node& node) {
      if (!node.isButton() || node.isWithin(panel)) return;
      EXPECT_FALSE(stage::pointOn(node)) << node.path() << " under " << panel.path();
    });
  }
}

TEST_F(Pages, TextsTakeTheLanguageWhenTheyAppearAndANewRunIsInEnglish) {
  start();
  goToGrid();
  tap("backbt");
  tap("menu_mc/mc");
  tap("optionPanel/langmc");
  tap("langpanel/bt15");
  EXPECT_EQ(frameOf("langpanel/bt1"), 1);
  EXPECT_EQ(frameOf("langpanel/bt15"), 2);
  EXPECT_EQ(frameOf("langpanel/selecttxt"), 15);
  tap("langpanel/nexttxt");
  EXPECT_EQ(page(), "mainpage1");
  // This button was already on the page when the language changed, so it keeps its English frame.
  // The panels opened below take frame 15.
  EXPECT_EQ(languageOf("developer_bt"), 1);

  tap("menu_mc/mc");
  EXPECT_EQ(languageOf("optionPanel"), 15);
  tap("optionPanel/earn_bt");
  EXPECT_EQ(languageOf("purchasepanel"), 15);
  back();
  EXPECT_EQ(languageOf("gamesClose_mc"), 15);

  // The new run is back on frame 1, so the chosen language does not carry over.
  start();
  settle();
  tap("continue_btn");
  EXPECT_EQ(frameOf("langpanel/selecttxt"), 1);
}

TEST_F(Pages, TheSwitchesTellTheTruthOnEveryPageAndAfterTheHelp) {
  start();
  goToGrid();
  tap("menu_mc/mc");
  // Both switches are turned off here, which is frame 2. They must still show that after the help
  // was opened and closed, and later inside a level.
  tap("optionPanel/mute_mc");
  tap("optionPanel/sound_mc");
  tap("optionPanel/help_bt");
  tap("optionPanel/help_bt1");
  EXPECT_EQ(frameOf("optionPanel/mute_mc"), 2);
  tap("optionPanel/closebt");

  host(1);
  // This passes the second after which the music would begin, so the empty list of plays is a real
  // result of the switches.
  settle();
  tap("gameMc/play_btn");
  EXPECT_TRUE(world.audio.plays.empty());
  tap("menu_mc/mc");
  EXPECT_EQ(frameOf("optionPanel/mute_mc"), 2);
  EXPECT_EQ(frameOf("optionPanel/sound_mc"), 2);
  tap("optionPanel/mute_mc");
  EXPECT_EQ(world.audio.loops(), 1);
  tap("optionPanel/mute_mc");
  EXPECT_EQ(world.audio.loops(), 0);
}

TEST_F(Pages, TheBackKeyLeavesALevelButQuitsElsewhereAndTheHomeButtonNeverQuits) {
  start();
  goToGrid();
  host(1);
  back();
  // Frame 2 of the dialog asks about leaving the level, frame 1 about quitting the program. The
  // same yes button therefore has two meanings, and the dialog must not outlive the page it asked
  // about.
  EXPECT_EQ(frameOf("gamesClose_mc"), 2);
  tap("gamesClose_mc/yes_btn");
  EXPECT_EQ(page(), "levelpage1");

  host(1);
  openExit();
  tap("home_bt/mc");  // the level ends behind the dialog, and takes the dialog with it
  EXPECT_EQ(page(), "levelpage1");
  EXPECT_FALSE(canTouch("gamesClose_mc/yes_btn"));
  back();
  EXPECT_EQ(frameOf("gamesClose_mc"), 1);
  tap("gamesClose_mc/no_btn");
  EXPECT_FALSE(canTouch("gamesClose_mc"));
  EXPECT_FALSE(world.system.exited);
  back();
  tap("gamesClose_mc/yes_btn");
  EXPECT_TRUE(world.system.exited);
}

TEST_F(Pages, ALevelThatEndsBehindTheDialogTakesTheDialogWithIt) {
  start();
  goToGrid();
  host(4);
  openExit();
  // The dialog has to open before the level ends, so nothing may settle between opening the exit
  // and this key.
  back();
  EXPECT_EQ(frameOf("gamesClose_mc"), 2);
  settle();  // the exit door opens, and the level ends behind the dialog
  EXPECT_EQ(page(), "levelpage1");
  EXPECT_FALSE(canTouch("gamesClose_mc/yes_btn")) << "it asked about a level that has ended";
  EXPECT_EQ(frameOf(turnTo(4)), 4) << "the finish is kept";
  back();
  EXPECT_EQ(frameOf("gamesClose_mc"), 1) << "the grid asks its own question";
  tap("gamesClose_mc/no_btn");
  EXPECT_FALSE(world.system.exited);
}

TEST_F(Pages, LinksOpenTheAddressesThatAreSet) {
  // The lookup answers for one name alone, so the other links keep their defaults while game3
  // takes the new address.
  settings = app::readConfiguration(kAssetsFolder, [](const std::string& name) {
               return name == "LATCHKEY_LINK_GAME3" ? std::optional<std::string>("https://other/")
                                                    : std::nullopt;
             }).shell;
  start();
  goToGrid();
  tap("backbt");
  for (const char* button : {"rate_bt", "developer_bt", "game3", "play_bt/mc"}) tap(button);
  host(2);
  tap("gameMc/play_btn");
  tap("walk_bt/walk_bt");
  // The link opens on the press; no release follows here.
  press(pointOn("rate_mccc/mc"));
  const shell::Links& links = settings.links;
  EXPECT_THAT(world.browser.opened, ElementsAre(links.rate, links.maker.developer, "https://other/",
                                                shell::walkthroughLink(links, 2), links.rate));
}

TEST(Walkthroughs, AreNamedPagesThenNumberedPagesThenVideos) {
  shell::Links links{.walkthroughSite = "https://site", .walkthroughVideos = {"https://video"}};
  // With 20 titles, levels up to 20 use their title and 21 to 44 their number. Videos count from
  // level 45, so 45 takes the first entry, and 46 finds none and gives an empty link.
  links.walkthroughTitles.assign(20, "named");
  EXPECT_EQ(shell::walkthroughLink(links, 20), "https://site/android/?title=named");
  EXPECT_EQ(shell::walkthroughLink(links, 21), "https://site/android/?title=level-21");
  EXPECT_EQ(shell::walkthroughLink(links, 44), "https://site/android/?title=level-44");
  EXPECT_EQ(shell::walkthroughLink(links, 45), "https://video");
  EXPECT_EQ(shell::walkthroughLink(links, 46), "") << "the list is too short";
}

// A slash at the end of the site must not be doubled. Titles are escaped byte by byte in UTF-8, so
// "à" becomes %C3%A0 and a space %20, while letters, digits and -_.~ stay. Characters such as &
// and # would otherwise cut the title short. Level 30 lies past the three titles and falls back to
// its number.
TEST(Walkthroughs, AreJoinedAndEscapedWhateverTheSettingsHold) {
  for (const char* site : {"https://site", "https://site/"}) {
    shell::Links links{.walkthroughSite = site,
                       .walkthroughTitles = {"Salle à manger", "a&b=c?d#e/f+g%h", "ok-_.~9"}};
    EXPECT_EQ(shell::walkthroughLink(links, 1),
              "https://site/android/?title=Salle%20%C3%A0%20manger");
    EXPECT_EQ(shell::walkthroughLink(links, 2),
              "https://site/android/?title=a%26b%3Dc%3Fd%23e%2Ff%2Bg%25h");
    EXPECT_EQ(shell::walkthroughLink(links, 3), "https://site/android/?title=ok-_.~9");
    EXPECT_EQ(shell::walkthroughLink(links, 30), "https://site/android/?title=level-30");
  }
}

}  // namespace
}  // namespace latchkey::test
