/*
 * Turns raw bytes into a package, an edited manifest or a save, and plays the level that comes of
 * it. The first two go through loadAndPlay, which stops quietly when the level does not load; a
 * save instead fills the stores of a fixture level before play starts. The random moves come from
 * a generator seeded by a constant or by the input, so that an input can be replayed.
 */
#include "tests/fuzz/targets.h"

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "levels/kinds.h"
#include "platform/memory_stores.h"
#include "platform/raster/codecs.h"
#include "platform/sqlite/value_codec.h"
#include "runtime/archive.h"
#include "runtime/level_root.h"
#include "runtime/scene.h"
#include "shell/progress_store.h"
#include "stage/stage.h"
#include "tests/runtime/fake_parent.h"
#include "tests/support/files.h"
#include "tests/support/recorders.h"
#include "tools/pack/zip_writer.h"

namespace latchkey::fuzz {
namespace {

using nlohmann::json;

// A sound level to start from.
struct Base {
  explicit Base(const std::string& file)
      : bytes(test::readFile(LATCHKEY_FUZZ_PACKAGES "/" + file)),
        manifest(json::parse(*runtime::Archive::open(bytes)->read("manifest.json", 1 << 22))) {}

  // Must stay declared before manifest, whose initialiser reads it.
  std::string bytes;
  json manifest;
};

const Base& baseFor(unsigned choice) {
  // The small fixtures mostly; now and then a shipped level, for its own kinds.
  static const std::vector<Base> kBases = [] {
    std::vector<Base> bases{Base("fixtures/kit.pack"), Base("fixtures/house.pack")};
    for (const int level : {2, 3, 5, 6, 8}) {
      const std::string file = runtime::numbered("assets/levels/level", level) + ".pack";
      // Only the fixtures must exist. A missing level shortens the list, so a choice of 224 or
      // more may then pick another base.
      if (std::filesystem::exists(LATCHKEY_FUZZ_PACKAGES "/" + file)) bases.emplace_back(file);
    }
    return bases;
  }();
  // Choices 0 to 223 alternate between the two fixtures, which must therefore stay first in the
  // list. With all seven bases there, 230 gives 230 % 7 = 6, the last one.
  return kBases[choice < 224 ? choice % 2 : choice % kBases.size()];
}

// Visits every view, and there presses, drags and drops at random.
void play(runtime::Level level, platform::MemoryStores& stores, unsigned seed) {
  static const runtime::Package kChrome = std::move(
      *runtime::loadPackage(test::readFile(LATCHKEY_FUZZ_PACKAGES "/assets/chrome.pack")));
  // These are declared before the stage, so they are destroyed after it and the level mounted in
  // it.
  test::RecordingAudio audio;
  test::RecordingBrowser browser;
  test::RecordingConsole console;
  runtime::FakeParent shell;
  stage::Stage stage;
  const auto& root = runtime::LevelRoot::mount(stage.root(), std::move(level), 1,
                                               {stores, audio, browser, console, kChrome}, &shell);
  std::mt19937 random(seed);
  const auto anyButton = [&] {
    // The default point is always among the aims, so the modulo below never meets an empty list.
    // The rest are gathered anew on each call, since every move can change what is on show.
    std::vector<Point> aims{{}};
    root.node().visit([&](const stage::Node& node) {
      const bool inPlay = node.bounds().centre().y > 60 && node.onShow();
      if (inPlay && (node.isButton() || node.name().starts_with("zm")))
        aims.push_back(node.bounds().centre());
    });
    return aims[random() % aims.size()];
  };
  root.gameMc().children().back()->remove();  // the start menu
  root.scene().beginPlay();
  stage.advance(stage::kFrameTime);
  for (const auto& [label, view] : root.scene().host().rules().views) {
    root.scene().showView(label);
    for (int move = 0; move < 4; ++move) {
      const Point at = anyButton();
      stage.press(at);
      // Three times in four the pointer goes up where it went down, which makes a click if the
      // same node is still there. Otherwise it is aimed afresh, after the press has had its
      // effect, which makes a drag.
      stage.release(random() % 4 == 0 ? anyButton() : at);
      // Between 0 and 899 ms pass, so the next press may come in the middle of a tween or after
      // its end.
      stage.advance(std::chrono::milliseconds(random() % 900));
    }
  }
}

void loadAndPlay(std::string bytes, unsigned seed) {
  auto level = runtime::loadLevel(std::move(bytes), levels::allKinds());
  platform::MemoryStores stores;
  if (level) play(std::move(*level), stores, seed);
}

// Reads the input as a small program: each edit takes bytes for a place in the manifest, then for
// an operation, then for what that operation needs.
class Edits {
 public:
  explicit Edits(Input input) : rest_(input) {}

  bool any() const { return !rest_.empty(); }

  unsigned next() {
    // Past the end each byte reads as 0, so an edit that was cut short still completes.
    if (rest_.empty()) return 0;
    const unsigned byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
  }

  void applyOne(json& manifest) {
    json& value = pick(manifest);
    const json odd{0,
                   -1,
                   1,
                   2,
                   64,
                   65,
                   400,
                   4096,
                   1e9,
                   -1e300,
                   0.5,
                   true,
                   "",
                   "main1",
                   "zoom1",
                   "iner1",
                   "obj_hit1..65",
                   "s1",
                   json::array(),
                   json::object()};
    switch (next() % 6) {
      case 0:
        value = odd[next() % odd.size()];
        break;
      case 1:
        value = next();
        break;
      case 2:
        // The copy is made before the assignment, since the picked value may lie inside the one
        // that it replaces.
        value = json(pick(manifest));
        break;
      case 3:
        if (value.is_array() && !value.empty()) value.erase(next() % value.size());
        break;
      case 4:
        // The size limit keeps repeated edits from growing an array without end. A copy is pushed,
        // since the picked value may be this array or one of its elements.
        if (value.is_array() && value.size() < 64) value.push_back(json(pick(manifest)));
        break;
      default:
        // Keys move between maps, so that members meet options that they were not written with.
        if (const json other = pick(manifest); value.is_object() && other.is_object()) {
          // Keys that the map already has keep their values, since insert does not overwrite.
          value.insert(other.begin(), other.end());
        }
    }
  }

 private:
  json& pick(json& manifest) {
    // Two bytes in three start the walk at the level. An earlier edit may have removed that key or
    // replaced the whole manifest; contains is then false and the walk starts at the top.
    json* at = next() % 3 != 0 && manifest.contains("level") ? &manifest["level"] : &manifest;
    // Goes down 1 to 8 steps, and stops early at a plain value or an empty container. A byte of 10
    // asks for 3 steps.
    for (unsigned depth = 1 + next() % 8; depth > 0 && at->is_structured() && !at->empty();
         --depth) {
      // One byte reaches only the first 256 elements, so a larger container takes two.
      const size_t index = at->size() > 256 ? next() * 256 + next() : next();
      at = &*std::next(at->begin(), static_cast<long>(index % at->size()));
    }
    return *at;
  }

  Input rest_;
};

}  // namespace

void package(Input input) {
  const std::string bytes(input.begin(), input.end());
  if (auto art = runtime::loadPackage(bytes)) {
    // Play draws nothing, so the pictures are decoded here.
    for (const auto& symbol : art->library.symbols) {
      for (const stage::Placement& child : symbol->children) {
        if (const auto* picture = std::get_if<stage::PictureArt>(&child.art))
          platform::decode(picture->picture);
      }
    }
  }
  loadAndPlay(bytes, 1);
}

void manifest(Input input) {
  constexpr int kMostEdits = 6;
  Edits edits(input);
  const Base& base = baseFor(edits.next());
  const unsigned seed = edits.next();
  json edited = base.manifest;
  for (int edit = 0; edit < kMostEdits && edits.any(); ++edit) edits.applyOne(edited);
  // Nothing is drawn here, so the pictures need only be there.
  pack::ZipEntries files{{"manifest.json", edited.dump()}};
  // Follows the base's manifest and not the edited one, so the edits can make the manifest
  // disagree with the files beside it.
  for (size_t index = 0; index < base.manifest["pictures"].size(); ++index) {
    const json& picture = base.manifest["pictures"][index];
    const std::string name = "pictures/" + std::to_string(index);
    if (picture.size() < 7) {
      files.emplace_back(name + ".webp", "");
      continue;
    }
    // The picture is split into bands of this many rows. With 1000 in field 1 and 400 here, bands
    // start at 0, 400 and 800, which makes three entries, -0 to -2.
    const int rows = picture[6];
    for (int band = 0; band * rows < picture[1].get<int>(); ++band) {
      files.emplace_back(name + "-" + std::to_string(band) + ".webp", "");
    }
  }
  loadAndPlay(pack::zipped(files), seed);
}

void save(Input input) {
  const Base& base = baseFor(input.size() % 2);
  auto level = runtime::loadLevel(base.bytes, levels::allKinds());
  platform::MemoryStores stores;
  platform::Store& store = stores.open(level->rules.storeName);
  // Set before the input's lines are read, so that one of them may replace it.
  store.set("saved", std::string("saved"));
  std::istringstream lines(std::string(input.begin(), input.end()));
  // Only the first '=' splits a line, so "a=b=c" gives the key a and the text "b=c". A line
  // without one runs on into the key of the next.
  for (std::string key, text; std::getline(lines, key, '=') && std::getline(lines, text);) {
    const auto value = platform::decodeValue(text);
    if (!value) continue;
    store.set(key, *value);
    // Each value goes under the same key into the progress store too, so one input tries both
    // readers.
    stores.open(runtime::kProgressStoreName).set(key, *value);
  }
  const shell::ProgressStore progress(stores, 1);
  // Written as a negation so that a NaN would fail as well, which a plain "below 0" would let
  // through.
  if (!(progress.coinPoint >= 0)) throw std::logic_error("the balance was read as below 0");
  play(std::move(*level), stores, static_cast<unsigned>(input.size()));
}

}  // namespace latchkey::fuzz
