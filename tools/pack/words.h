#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking attribute values apart, and putting them together.
namespace latchkey::pack {

std::string_view trimmed(std::string_view text);
// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);
inline std::vector<std::string> wordsOf(std::string_view text) { return split(text, " ,\t\r\n"); }

std::optional<double> parseReal(std::string_view text);
// Throws std::invalid_argument unless there are from `fewest` to `most` numbers, and nothing else.
std::vector<double> realsOf(std::string_view text, size_t fewest, size_t most);
// Short, and exact enough for drawing.
std::string formatReal(double value);

}  // namespace latchkey::pack
