/*
 * Parses walkthrough text in two passes. The first strips comments and blank lines and joins
 * continuation lines, keeping the number where each step began; the second splits each joined line
 * at its first colon into a view and semicolon-separated commands. Each command is then broken
 * into a verb and words.
 */
#include "tools/walk/walkthrough.h"

#include <fstream>
#include <sstream>

#include "runtime/field.h"

namespace latchkey::walk {
namespace {

Step::Command readCommand(const std::string& text) {
  std::istringstream words(text);
  Step::Command command;
  words >> command.verb;
  for (std::string word; words >> word;) {
    const size_t dots = word.find("..");
    const auto first = runtime::parseNumber(word.substr(0, dots));
    // Words that don't start with a number before the dots stay whole; 3..5 becomes the words 3, 4
    // and 5.
    if (dots == std::string::npos || !first) {
      command.words.push_back(word);
      continue;
    }
    const int last = runtime::parseNumber(word.substr(dots + 2)).value_or(0);
    for (int n = *first; n <= last; ++n) command.words.push_back(std::to_string(n));
  }
  return command;
}

}  // namespace

std::vector<Step> readWalkthrough(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  // An indented line goes on with the step above it.
  std::vector<std::pair<int, std::string>> lines;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (!line.starts_with(' ') || lines.empty()) lines.emplace_back(number, "");
    // The continuation keeps its indent, which separates its first word from the last one above.
    lines.back().second += line;
  }
  std::vector<Step> steps;
  for (const auto& [at, line] : lines) {
    Step& step = steps.emplace_back(Step{file.string() + ":" + std::to_string(at)});
    std::istringstream parts(line);
    std::getline(parts, step.view, ':');
    for (std::string text; std::getline(parts, text, ';');) {
      // Dropping verbless commands lets a line end in a semicolon.
      if (auto command = readCommand(text); !command.verb.empty()) step.commands.push_back(command);
    }
  }
  return steps;
}

std::filesystem::path walkthroughOf(int level) {
  // Single-digit levels take the prefix with a padding zero.
  const std::string folder = runtime::numbered(level < 10 ? "level0" : "level", level);
  return std::filesystem::path(LATCHKEY_LEVEL_SOURCES) / folder / "walkthrough.txt";
}

}  // namespace latchkey::walk
