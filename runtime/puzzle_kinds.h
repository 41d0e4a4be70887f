#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/kit/member_rules.h"

namespace latchkey::runtime {

// The kinds of puzzle and prop that a level's rules may name.
class PuzzleKinds {
 public:
  using Reader = std::function<void(const Field&, Phase&)>;

  // The kit's own families.
  static PuzzleKinds kit();

  // `Kind` is a Puzzle with a `Rules` type, made by `Kind(site, rules)`. `read` reads the rules and
  // tells the phase what it needs: parts, delays, items.
  template <typename Kind>
  void add(const std::string& name,
           typename Kind::Rules (*read)(const Field&, Phase&) = &Kind::read) {
    readers_[name] = [read](const Field& field, Phase& phase) {
      phase.make = [rules = read(field, phase)](const PuzzleSite& site) {
        return std::unique_ptr<Puzzle>(std::make_unique<Kind>(site, rules));
      };
    };
  }

  const Reader* find(const std::string& name) const {
    const auto found = readers_.find(name);
    return found == readers_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Reader> readers_;
};

}  // namespace latchkey::runtime
