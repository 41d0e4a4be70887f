/*
 * Cuts text into trimmed pieces, reads finite numbers from them and writes numbers back as short
 * decimals. realsOf builds on the rest: wordsOf cuts, parseReal reads each word, and the counts
 * are compared at the end.
 */
#include "tools/pack/words.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace latchkey::pack {

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For "  ab " the first kept character is at 2 and the last at 3, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without a further separator the piece runs to the end, and the second min below keeps the
    // step past it within the text.
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.emplace_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::optional<double> parseReal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12px" is refused, and so are "inf" and "nan", which
  // from_chars itself accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<double> realsOf(std::string_view text, size_t fewest, size_t most) {
  const auto words = wordsOf(text);
  std::vector<double> reals;
  for (const std::string& word : words) {
    if (const auto real = parseReal(word)) reals.push_back(*real);
  }
  // A word that is no number leaves fewer reals than words: "1 x 3" has three words but two reals,
  // and throws.
  if (reals.size() != words.size() || reals.size() < fewest || reals.size() > most) {
    throw std::invalid_argument("\"" + std::string(text) + "\" should be " +
                                std::to_string(fewest) +
                                (most > fewest ? " or more numbers" : " numbers"));
  }
  return reals;
}

std::string formatReal(double value) {
  if (!std::isfinite(value) || std::abs(value) > 1e12) {
    throw std::invalid_argument("a calculation has no usable result");
  }
  std::array<char, 32> digits{};
  // Keeps five decimals at most: 0.1234567 becomes 0.12346, and 2.0 is written as "2".
  const double rounded = std::round(value * 1e5) / 1e5 + 0.0;  // adding 0 turns -0 into 0
  const auto written =
      std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed);
  return {digits.data(), written.ptr};
}

}  // namespace latchkey::pack
