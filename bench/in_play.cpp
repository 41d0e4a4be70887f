/*
 * Plays a level through in this process and times what a player would wait for: the start menu,
 * the first showing of a view, and the game's own code. WatchedPlay hooks the commands of one
 * playthrough and files each time in Figures under the name of its moment. Moments then reduces
 * the repeated plays to a median per moment and reports the largest. A separate measure counts the
 * frames drawn while nobody touches the game.
 */
#include <algorithm>
#include <map>

#include "bench/measures.h"
#include "platform/raster/codecs.h"
#include "runtime/level_root.h"
#include "runtime/scene.h"
#include "tests/levels/playthrough.h"

namespace latchkey::bench {
namespace {

// The same game is played several times, and each moment counts with its median, so that the worst
// moment is the game's own and not the machine's.
constexpr int kPlays = 5;

// Times by moment. Plays can be compared only if the same moment gets the same name in each of
// them.
class Moments {
 public:
  void note(const std::string& moment, double value) { samples_[moment].push_back(value); }

  std::pair<std::string, double> worst() {
    std::pair<std::string, double> found;
    for (auto& [moment, values] : samples_) {
      std::ranges::sort(values);
      // With five plays this is the third smallest: 4, 30, 5, 9, 5 sort to 4, 5, 5, 9, 30 and
      // count as 5, so that one slow run has no say. Without samples the result stays an empty
      // name and 0.
      if (values[values.size() / 2] > found.second) found = {moment, values[values.size() / 2]};
    }
    return found;
  }

 private:
  std::map<std::string, std::vector<double>> samples_;
};

template <typename Work>
double timed(const Work& work) {
  const auto start = Clock::now();
  work();
  return milliseconds(Clock::now() - start);
}

// Needs a view whose first child is a picture; `std::get` throws on other art. DoNotOptimize keeps
// the compiler from dropping the unused result.
double decodingOfBackground(const stage::Symbol& view) {
  const auto& background = std::get<stage::PictureArt>(view.children.front().art);
  return timed([&] { benchmark::DoNotOptimize(platform::decode(background.picture)); });
}

struct Figures {
  Moments startMenu, view, viewOverDecoding, gameCode;
};

class WatchedPlay {
 public:
  // The whole play happens in the constructor, so a temporary object is enough to add one sample
  // to each moment.
  WatchedPlay(int level, Figures& figures) : game_(level), figures_(figures) {
    game_.driver.draw();
    // The view on show at the start counts as seen, and is not timed as a newly opened one.
    seen_.insert(game_.hands.label());
    game_.hands.onCommand = [this](const std::string& command, Clock::duration took) {
      watch(command, milliseconds(took));
    };
    game_.playOn();
    // Unhooked before the tap below, which would otherwise be watched as one more command of the
    // level.
    game_.hands.onCommand = nullptr;

    game_.driver.draw();
    const Point button = game_.hands.pointOn(runtime::numbered("dragger/S", level));
    figures.startMenu.note("", timed([&] {
                             game_.hands.tap(button);
                             game_.driver.draw();
                           }));
  }

 private:
  void watch(const std::string& command, double took) {
    const runtime::LevelRoot* level = game_.driver.game().level();
    if (!level || !level->scene().view()) return;
    const std::string label = level->scene().view()->label;
    // The running number tells apart commands given in the same view, and matches between plays
    // because they follow the same course.
    const std::string moment = label + " #" + std::to_string(++commands_);
    if (command.starts_with("move")) figures_.gameCode.note(moment, took);
    const double shown = took + timed([&] { game_.driver.draw(); });
    // The insertion comes first in the condition on purpose: a view that was reached by something
    // other than a tap is marked as seen, and a later tap does not count as its first showing.
    if (seen_.insert(label).second && command.starts_with("tap")) {
      figures_.view.note(label, shown);
      figures_.viewOverDecoding.note(
          label, shown / decodingOfBackground(level->scene().host().art(label)));
    }
    if (command.starts_with("tap")) watchTileMove(moment);
  }

  // Steps the game by 16 ms at a time for as long as `hide_mc1` is visible, and times each step as
  // a moment of its own: `#12+0`, `#12+1` and so on.
  void watchTileMove(const std::string& moment) {
    const auto tileMoves = [this] {
      bool found = false;
      game_.driver.game().stage().root().visit(
          [&](const stage::Node& node) { found |= node.name() == "hide_mc1" && node.visible(); });
      return found;
    };
    for (int frame = 0; tileMoves(); ++frame) {
      figures_.gameCode.note(moment + "+" + std::to_string(frame),
                             timed([&] { game_.driver.run("wait 16"); }));
    }
  }

  test::Playthrough game_;
  Figures& figures_;
  std::set<std::string> seen_;
  int commands_ = 0;
};

}  // namespace

void levelInPlay(benchmark::State& state) {
  const auto level = static_cast<int>(state.range(0));
  Figures figures;
  while (state.KeepRunning()) {
    for (int play = 0; play < kPlays; ++play) WatchedPlay(level, figures);
  }
  const auto package =
      std::filesystem::path(test::kAssets) / "levels" / runtime::numbered("level", level);
  state.counters["package_MB"] =
      static_cast<double>(std::filesystem::file_size(package.string() + ".pack")) / 1e6;
  state.counters["start_menu_ms"] = figures.startMenu.worst().second;
  state.counters["view_ms"] = figures.view.worst().second;
  state.counters["view_over_decoding"] = figures.viewOverDecoding.worst().second;
  state.counters["game_code_ms"] = figures.gameCode.worst().second;
  state.SetLabel("slowest view: " + figures.view.worst().first);
}

void framesAtRest(benchmark::State& state) {
  constexpr int kSeconds = 20;
  test::Playthrough game(1);
  game.driver.draw();
  int frames = 0;
  while (state.KeepRunning()) {
    // 20 * 100 steps of 10 ms make 20 seconds of game time. At most one frame is drawn in a step,
    // so the figure cannot exceed 100; 50 frames would give 2.5 per second.
    for (int step = 0; step < kSeconds * 100; ++step) {
      game.driver.run("wait 10");
      if (!game.driver.game().needsRedraw()) continue;
      game.driver.draw();
      ++frames;
    }
  }
  state.counters["frames_per_second"] = 1.0 * frames / kSeconds;
}

}  // namespace latchkey::bench
