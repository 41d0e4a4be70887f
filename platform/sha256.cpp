/*
 * Hashes all the bytes in one OpenSSL call, then spells each byte of the digest as two digits,
 * high half first, so that 0xA7 becomes a7.
 */
#include "platform/sha256.h"

#include <openssl/sha.h>

#include <array>

namespace latchkey::platform {

std::string sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());

  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) {
    hex += kDigits[byte / 16];
    hex += kDigits[byte % 16];
  }
  return hex;
}

}  // namespace latchkey::platform
