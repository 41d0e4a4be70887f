/*
 * Turns a store value into text and back. A field is a type letter, the length of its body in
 * bytes, a colon and the body: the text abc becomes s3:abc, and a list's body is its elements'
 * fields in a row. Since lengths mark the ends, text needs no escaping and may hold colons.
 * Decoding gives nothing at all unless every byte fits this form.
 */
#include "platform/sqlite/value_codec.h"

#include <array>
#include <charconv>

namespace latchkey::platform {
namespace {

struct Field {
  char type = 0;
  std::string_view body;
};

std::string field(char type, std::string_view body) {
  return (type + std::to_string(body.size()) + ':').append(body);
}

struct Encoder {
  std::string operator()(bool flag) const { return field('b', flag ? "1" : "0"); }
  std::string operator()(const std::string& text) const { return field('s', text); }
  std::string operator()(double number) const {
    std::array<char, 32> digits{};
    // Writes the shortest digits that read back as the same double, for which 32 characters are
    // enough: 0.5 becomes n3:0.5.
    return field('n', {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
  }
  std::string operator()(const StoreList& list) const {
    std::string body;
    // A list of true and ab becomes l9:b1:1s2:ab.
    for (const StoreScalar& each : list) body += std::visit(*this, each);
    return field('l', body);
  }
};

template <typename Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must fill the text, so 12x is refused.
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return number;
}

// Takes one field off the front of `text`.
std::optional<Field> takeField(std::string_view& text) {
  // Searching from index 1 leaves room for the type letter and finds nothing in an empty text.
  const std::size_t colon = text.find(':', 1);
  if (colon == std::string_view::npos) return std::nullopt;
  const auto length = parse<std::size_t>(text.substr(1, colon - 1));
  // Compares with what is left after the colon instead of adding to the length, as a huge length
  // could overflow the sum.
  if (!length || *length > text.size() - colon - 1) return std::nullopt;
  const Field taken{text[0], text.substr(colon + 1, *length)};
  text.remove_prefix(colon + 1 + *length);
  return taken;
}

template <typename Value>
std::optional<Value> scalar(const Field& from) {
  if (from.type == 's') return std::string(from.body);
  if (from.type == 'n') return parse<double>(from.body);
  if (from.type == 'b' && (from.body == "0" || from.body == "1")) return from.body == "1";
  return std::nullopt;
}

}  // namespace

std::string encodeValue(const StoreValue& value) { return std::visit(Encoder{}, value); }

std::optional<StoreValue> decodeValue(std::string_view text) {
  auto whole = takeField(text);
  if (!whole || !text.empty()) return std::nullopt;
  if (whole->type != 'l') return scalar<StoreValue>(*whole);

  StoreList list;
  while (!whole->body.empty()) {
    const auto next = takeField(whole->body);
    if (!next) return std::nullopt;
    // A list inside a list is refused, because scalar() does not know the type l. One bad element
    // rejects the whole list.
    const auto element = scalar<StoreScalar>(*next);
    if (!element) return std::nullopt;
    list.push_back(*element);
  }
  return list;
}

}  // namespace latchkey::platform
