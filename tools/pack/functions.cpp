/*
 * Evaluates what expressions ask of JSON values: truth tests, conversions, indexing and functions
 * chosen by name. call() compares the name with one function after another, fetches arguments by
 * position through two lambdas that check the count, and leaves the longer work to helpers. The
 * conversions throw on a type that they cannot use instead of falling back to a default. Nothing
 * is remembered between calls.
 */
#include "tools/pack/functions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>

#include "platform/geometry.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// Mixes channel by channel, from red down to blue. A share outside 0 to 1 is clamped, and halfway
// from #000 to #fff each channel is 127.5, which rounds to 128 and gives "#808080".
std::string mixed(const Json& from, const Json& to, double share) {
  std::ostringstream text;
  text << '#' << std::hex << std::setfill('0');
  for (const unsigned shift : {16U, 8U, 0U}) {
    const double a = (colourOf(textOf(from)) >> shift) & 0xFFU;
    const double b = (colourOf(textOf(to)) >> shift) & 0xFFU;
    // The width holds for one output only, so it is set again for each channel; without it a
    // channel below 16 would lose its leading zero.
    text << std::setw(2) << std::lround(std::lerp(a, b, std::clamp(share, 0.0, 1.0)));
  }
  return text.str();
}

// From 0 up to 1, and always the same for the same seeds.
double scatter(const Json& seeds) {
  // Seeds are hashed as text, so 1 and "1" scatter alike. The final shift keeps 24 bits, and
  // dividing them by 2^24 can never reach 1.
  std::uint64_t state = 0x243F6A8885A308D3;
  for (const unsigned char c : textOf(seeds)) {
    state = (state ^ c) * 0x9E3779B97F4A7C15;
    state ^= state >> 29U;
  }
  return static_cast<double>((state * 0xBF58476D1CE4E5B9) >> 40U) / (1U << 24U);
}

Json listOf(const Json& value) { return value.is_array() ? value : Json::array({value}); }

double placeIn(const Json& list, const Json& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  // Counts from 1, so that 0 is free to mean absent and the result also serves as a truth value.
  return found == list.end() ? 0 : static_cast<double>(std::distance(list.begin(), found) + 1);
}

}  // namespace

bool isTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Null and empty lists are false, but the text "0" is true because it is not empty.
  return value.is_string() ? !value.get_ref<const std::string&>().empty() : !value.empty();
}

double numberOf(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number()) throw std::invalid_argument(value.dump() + " is not a number");
  return value.get<double>();
}

std::string textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  // Booleans become 1 or 0 here, and an object throws in numberOf.
  if (!value.is_array()) return formatReal(numberOf(value));
  std::string text;
  for (const Json& item : value) text.append(text.empty() ? "" : " ").append(textOf(item));
  return text;
}

Json elementOf(const Json& whole, const Json& index) {
  if (whole.is_object()) {
    // A missing key falls through to the throw at the end.
    if (whole.contains(textOf(index))) return whole[textOf(index)];
  } else if (const auto place = static_cast<size_t>(std::lround(numberOf(index))) - 1;
             whole.is_string()) {
    // Index 0 wraps round to the largest size_t, so this one comparison refuses indexes that are
    // too low as well as too high.
    if (place < textOf(whole).size()) return textOf(whole).substr(place, 1);
  } else if (place < whole.size()) {
    // A lone number has size 1, so its element 1 is the number itself.
    return whole.is_array() ? whole[place] : whole;
  }
  throw std::invalid_argument(whole.dump().substr(0, 60) + " has no element " + textOf(index));
}

std::uint32_t colourOf(const std::string& text) {
  std::string digits;
  // Short colours have each digit doubled: "#c93" becomes "cc9933".
  for (size_t i = 1; i < text.size(); ++i) digits.append(text.size() == 4 ? 2 : 1, text[i]);
  std::uint32_t colour = 0;
  const char* end = digits.data() + digits.size();
  if (!text.starts_with('#') || digits.size() != 6 ||
      std::from_chars(digits.data(), end, colour, 16).ptr != end) {
    throw std::invalid_argument(text + " is not a colour like #c93 or #cf9f45");
  }
  return colour;
}

Json call(const std::string& function, const Json& arguments) {
  const auto any = [&](size_t place) -> const Json& {
    if (place >= arguments.size()) throw std::invalid_argument(function + " needs more arguments");
    return arguments[place];
  };
  const auto real = [&](size_t place) { return numberOf(any(place)); };

  if (function == "sin") return std::sin(radians(real(0)));
  if (function == "cos") return std::cos(radians(real(0)));
  // Takes x before y and answers in degrees: angle(0, 1) is 90.
  if (function == "angle") return std::atan2(real(1), real(0)) / radians(1);
  if (function == "sqrt") return std::sqrt(real(0));
  if (function == "pow") return std::pow(real(0), real(1));
  if (function == "abs") return std::abs(real(0));
  if (function == "floor") return std::floor(real(0));
  if (function == "round") return std::round(real(0));
  if (function == "min") return std::min(real(0), real(1));
  if (function == "max") return std::max(real(0), real(1));
  if (function == "rand") return scatter(arguments);
  if (function == "len") return any(0).is_string() ? textOf(any(0)).size() : any(0).size();
  if (function == "find") return placeIn(listOf(any(0)), any(1));
  if (function == "has") return any(0).contains(textOf(any(1)));
  if (function == "count") return std::count(any(0).begin(), any(0).end(), any(1));
  if (function == "words") return wordsOf(textOf(any(0)));
  if (function == "cycle") {
    const auto size = static_cast<double>(any(0).size());
    const double place = std::floor(real(1)) - 1;
    // Wraps in both directions. In a list of three, index 4 gives place 3, which wraps to element
    // 1, and index 0 gives place -1, which wraps to element 3.
    return elementOf(any(0), place - size * std::floor(place / size) + 1);
  }
  if (function == "mix") return mixed(any(0), any(1), real(2));
  if (function == "dark") return mixed(any(0), "#000", real(1));
  if (function == "light") return mixed(any(0), "#fff", real(1));
  throw std::invalid_argument("there is no function " + function);
}

}  // namespace latchkey::pack
