/*
 * Holds what the command line can ask for, and the text that explains it. parseOptions fills an
 * Options once, and the drawing code reads from it what applies to the kind of package.
 */
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey::sheet {

// main prints this after the message of an invalid argument, so a change to the options should be
// made here too.
inline constexpr std::string_view kUsage =
    "usage: latchkey-sheet PACKAGE OUT.png [OPTION]... [SYMBOL[+SYMBOL]...]...\n"
    "Draws the symbols, or all that the package has; a+b draws b over a.\n"
    "  --columns N        frames in a row; 1 is full size (default 2)\n"
    "  --language N       1 is the first; give it again for a frame in each, or give A-B\n"
    "  --set PATH=FRAME   a frame's number or label, or a field's text\n"
    "  --show PATH, --hide PATH\n"
    "A level's package gives its views as the game shows them, \"hint_\" and a label gives a hint\n"
    "page, \"hints\" all of those, and \"icons\" the items. A level also takes\n"
    "  --flags FLAGS      sets them first; \"solved\" is all but the pickups and the exit\n"
    "  --tap NAME         taps each button of that name; mc lifts the covers\n"
    "A path is names joined by \"/\", and may begin with the symbol's own.\n";

// A change made to every symbol that has such a part.
struct Tweak {
  enum class Kind { set, show, hide };

  Kind kind = Kind::set;
  std::string path;
  // A frame's number or label, or a field's text; empty for show and hide.
  std::string value;
};

struct Options {
  std::filesystem::path package;
  std::filesystem::path output;
  // When given, from 1 to 99. It is also the factor by which each frame is shrunk.
  int columns = 2;
  std::vector<int> languages;  // never empty
  // Applied in this order, so a later one can overrule an earlier one.
  std::vector<Tweak> tweaks;
  // Every value given, each with a space before it.
  std::string flags;
  std::vector<std::string> taps;
  // Empty stands for everything: all exported symbols, or all views of a level.
  std::vector<std::string> subjects;
};

// Takes the arguments after the program's name. Throws std::invalid_argument.
Options parseOptions(std::span<char*> arguments);

}  // namespace latchkey::sheet
