/*
 * Builds addresses from a base, path names and query pairs, escaping each name, key and value but
 * leaving the base as given.
 */
#include "shell/address.h"

namespace latchkey::shell {
namespace {

bool needsNoEscape(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string escaped(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be negative, which would give a negative index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (needsNoEscape(byte)) {
      out += c;
    } else {
      // One digit for each half of the byte: a space, 0x20, becomes %20.
      out += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  return out;
}

std::string addressUnder(std::string_view base, std::initializer_list<std::string_view> names) {
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string address(base);
  // A "/" inside a name becomes %2F, so it cannot add a level to the path: "a//" with "b c" gives
  // "a/b%20c".
  for (const std::string_view name : names) address += '/' + escaped(name);
  return address;
}

std::string withQuery(std::string address, std::string_view key, std::string_view value) {
  // The first pair follows "?", later ones "&": "p" grows to "p?k=v" and then "p?k=v&m=n".
  address += address.find('?') == std::string::npos ? '?' : '&';
  return address + escaped(key) + '=' + escaped(value);
}

}  // namespace latchkey::shell
