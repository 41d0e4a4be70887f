/*
 * Turns the command line into Options. parseOptions walks through the words and passes each option
 * with its value to take, which stores it or throws; counts go through countOf.
 */
#include "tools/sheet/options.h"

#include <stdexcept>

#include "runtime/field.h"

namespace latchkey::sheet {
namespace {

constexpr int kLargestCount = 99;

// Text that is no number counts as 0, so the range test refuses it too.
int countOf(const std::string& text) {
  const int count = runtime::parseNumber(text).value_or(0);
  if (count < 1 || count > kLargestCount) {
    throw std::invalid_argument(text + " should be from 1 to " + std::to_string(kLargestCount));
  }
  return count;
}

void take(Options& options, const std::string& option, const std::string& value) {
  if (option == "--columns") {
    options.columns = countOf(value);
  } else if (option == "--flags") {
    // Repeated options add up: "a" and then "b" give " a b". LevelViews expects the leading space.
    options.flags += " " + value;
  } else if (option == "--tap") {
    options.taps.push_back(value);
  } else if (option == "--language") {
    const size_t dash = value.find('-');
    // "2-4" adds 2, 3 and 4; without a dash the first is also the last.
    const int first = countOf(value.substr(0, dash));
    const int last = dash == std::string::npos ? first : countOf(value.substr(dash + 1));
    for (int language = first; language <= last; ++language) options.languages.push_back(language);
  } else if (const size_t equals = value.find('=');
             option == "--set" && equals != std::string::npos) {
    // Only the first "=" divides, so a text may contain more of them. Without any, --set ends in
    // the error below.
    options.tweaks.push_back({Tweak::Kind::set, value.substr(0, equals), value.substr(equals + 1)});
  } else if (option == "--show" || option == "--hide") {
    options.tweaks.push_back(
        {option == "--show" ? Tweak::Kind::show : Tweak::Kind::hide, value, {}});
  } else {
    throw std::invalid_argument("cannot understand " + option + " " + value);
  }
}

}  // namespace

Options parseOptions(std::span<char*> arguments) {
  if (arguments.size() < 2) throw std::invalid_argument("name a package and a picture");
  Options options;
  // The first two words are taken by place, even if they look like options.
  options.package = arguments[0];
  options.output = arguments[1];
  for (size_t i = 2; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    if (!word.starts_with("--")) {
      options.subjects.push_back(word);
    } else if (++i < arguments.size()) {
      take(options, word, arguments[i]);
    } else {
      throw std::invalid_argument(word + " needs a value");
    }
  }
  // Filled in at the end, so that "--language 3" gives 3 alone and not 1 as well.
  if (options.languages.empty()) options.languages = {1};
  return options;
}

}  // namespace latchkey::sheet
