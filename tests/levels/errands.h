#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/walk/walker.h"

namespace latchkey::test {

// A step of a walkthrough that knows what each of its commands achieves. It can therefore be tried
// too early, be broken off, and be tried again, as a player would.
class Errand {
 public:
  // Plays the level's walkthrough once, and notes what happens.
  static std::vector<Errand> learn(int level);

  bool done(walk::Hands& hands) const;
  // Does as much of it as can be done now, and leaves the view.
  void attempt(walk::Walker& walker) const;
  const std::string& where() const { return step_.where; }
  bool onlyLooks() const { return step_.commands.empty(); }

 private:
  using Flags = std::set<std::string>;

  bool wouldSpoilLayout(walk::Walker& walker) const;
  bool isBehind(size_t command, walk::Hands& hands) const;

  walk::Step step_;
  std::vector<Flags> gains_;  // by command
  bool endsLevel_ = false;
};

}  // namespace latchkey::test
