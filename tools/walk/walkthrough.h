#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace latchkey::walk {

// One errand of a walkthrough: go to a view, and do some things there. docs/levels.md has the form.
struct Step {
  struct Command {
    std::string verb;
    std::vector<std::string> words;  // with ranges written out
  };

  std::string where;  // "file:line"
  std::string view;
  std::vector<Command> commands;
};

// Throws std::runtime_error.
std::vector<Step> readWalkthrough(const std::filesystem::path& file);

// The walkthrough that lies beside a shipped level's sources.
std::filesystem::path walkthroughOf(int level);

}  // namespace latchkey::walk
