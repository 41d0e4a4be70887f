#include "tests/levels/errands.h"

#include <algorithm>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

using Command = walk::Step::Command;

// One command for each thing that is taken, and for each drop.
std::vector<Command> singly(const std::vector<Command>& commands) {
  std::vector<Command> split;
  for (const Command& command : commands) {
    if (command.verb == "use") {
      for (size_t i = 1; i < command.words.size(); ++i) {
        split.push_back({"use", {command.words[0], command.words[i]}});
      }
    } else if (command.verb == "take" || command.verb == "tap") {
      for (const std::string& word : command.words) split.push_back({command.verb, {word}});
    } else if (command.verb != "expect") {
      split.push_back(command);
    }
  }
  return split;
}

bool allSet(const std::set<std::string>& flags, walk::Hands& hands) {
  return std::ranges::all_of(flags, [&](const std::string& flag) { return hands.isSet(flag); });
}

}  // namespace

std::vector<Errand> Errand::learn(int level) {
  Playthrough game(level);
  std::vector<Errand> errands;
  for (const walk::Step& step : game.steps) {
    Errand& errand = errands.emplace_back();
    errand.step_ = {step.where, step.view, singly(step.commands)};
    game.walker.goTo(step.view);
    for (const Command& command : errand.step_.commands) {
      const Flags before = game.hands.state()["flags"];
      game.walker.carryOut(command);
      Flags& gains = errand.gains_.emplace_back();
      for (const std::string& flag : Flags(game.hands.state()["flags"])) {
        // A command may pass through views, whose flags are not its own doing.
        if (!before.contains(flag) && !flag.starts_with("Clue") && !flag.starts_with("swapvar")) {
          gains.insert(flag);
        }
      }
    }
    Flags& seen = errand.gains_.emplace_back();
    for (const runtime::Flag flag : game.walker.rules().view(step.view)->sets)
      seen.insert(flag.name());
    errand.endsLevel_ = game.walker.finished();
  }
  return errands;
}

bool Errand::done(walk::Hands& hands) const {
  return !endsLevel_ &&
         std::ranges::all_of(gains_, [&](const Flags& flags) { return allSet(flags, hands); });
}

// The walkthrough's moves start from the first layout, so they can be made only once.
bool Errand::wouldSpoilLayout(walk::Walker& walker) const {
  for (const auto& [name, member] : walker.rules().members) {
    const runtime::Phase& puzzle = member.phases.back();
    if (member.view != step_.view || !puzzle.keepsLayout) continue;
    for (const runtime::Flag flag : puzzle.needs.set) {
      if (!walker.hands().isSet(flag.name())) return true;
    }
  }
  return false;
}

// A move that achieves nothing by itself is behind the player once what it leads to is.
bool Errand::isBehind(size_t command, walk::Hands& hands) const {
  while (command < step_.commands.size() && gains_[command].empty()) ++command;
  return command < step_.commands.size() && allSet(gains_[command], hands);
}

void Errand::attempt(walk::Walker& walker) const {
  walk::Hands& hands = walker.hands();
  try {
    walker.goTo(step_.view);
    for (size_t i = 0; i < step_.commands.size() && !walker.finished(); ++i) {
      const Command& command = step_.commands[i];
      if (command.verb == "tap") {
        // A cover is shut again on every visit, whatever its flag says.
        if (hands.reach(command.words[0])) walker.carryOut(command);
      } else if (!isBehind(i, hands)) {
        if (command.verb == "press" && wouldSpoilLayout(walker)) break;
        walker.carryOut(command);
      }
      if (!allSet(gains_[i], hands)) break;
    }
  } catch (const walk::Stuck&) {
    // It is too early for this errand.
  }
  if (!walker.finished() && !hands.label().starts_with("main")) walker.stepBack();
}

}  // namespace latchkey::test
