// Standard Base64 encoder.
#include "storage/base64.h"

#include <cstdint>

namespace storage {

// Packs three bytes at a time into a 24-bit number and reads it back as four 6-bit indexes into
// the alphabet.
std::string Base64Encode(std::string_view text) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  std::size_t n = 0;
  for (; n + 3 <= text.size(); n += 3) {
    // Without the unsigned casts, a byte above 127 could be sign-extended and overwrite its
    // neighbours' bits.
    const std::uint32_t group = static_cast<std::uint8_t>(text[n]) << 16 |
                                static_cast<std::uint8_t>(text[n + 1]) << 8 |
                                static_cast<std::uint8_t>(text[n + 2]);
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += kAlphabet[group >> 6 & 63];
    out += kAlphabet[group & 63];
  }
  const std::size_t rest = text.size() - n;
  if (rest > 0) {
    // The absent bytes count as zero bits: "M" gives indexes 19 and 16, hence "TQ==".
    std::uint32_t group = static_cast<std::uint8_t>(text[n]) << 16;
    if (rest == 2) group |= static_cast<std::uint8_t>(text[n + 1]) << 8;
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace storage
