#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "runtime/level.h"
#include "tools/pack/expander.h"
#include "tools/pack/package_writer.h"
#include "tools/pack/rooms.h"

namespace latchkey::pack {

// A level's rules, and what they add to the packing of its drawings. All faults are SourceErrors.
class LevelSource {
 public:
  LevelSource(const std::filesystem::path& file, const runtime::PuzzleKinds& kinds);

  // Lets expressions read each member's rules by its name, so that a clue is drawn from its lock.
  void lendRulesTo(Scope& globals) const;
  // The views, the hint pages, the icons, the start menu's backdrop and the rules themselves.
  void addTo(PackageWriter& writer, Expander& expander);
  // Loads the finished package as the game will, and checks that it is fair to play.
  void check(const std::string& package) const;

 private:
  void addViews(PackageWriter& writer, Json& rules) const;
  void addIcons(PackageWriter& writer, Expander& expander) const;
  void checkFairness(const runtime::LevelRules& rules, std::string& report) const;
  void checkHintsShowClues(const runtime::LevelRules& rules, std::string& report) const;
  void checkClueIsHidden(const runtime::LevelRules& rules, const std::string& name,
                         const runtime::MemberRules& member, std::string& report) const;
  [[noreturn]] void fail(const runtime::Fault& fault) const;

  YamlSource yaml_;
  const runtime::PuzzleKinds& kinds_;
  Members members_;
  std::optional<Rooms> rooms_;
  // What a hint page shows: the views of its stills, and the things that they ring.
  struct HintPage {
    Where where;
    std::set<std::string> views;
    std::set<std::string> rings;
  };
  std::map<std::string, HintPage> hintPages_;
};

}  // namespace latchkey::pack
