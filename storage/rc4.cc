// The RC4 stream cipher.
#include "storage/rc4.h"

#include <cassert>
#include <string>
#include <utility>

namespace storage {

void RC4::SetKey(std::string_view key) {
  // The key's length is the divisor in the mixing loop, so it must not be 0.
  assert(!key.empty());
  if (key.size() > 255) key = key.substr(0, 255);
  for (int n = 0; n < 256; ++n) s_[n] = static_cast<std::uint8_t>(n);
  std::uint8_t j = 0;
  for (std::size_t n = 0; n < 256; ++n) {
    // A short key is repeated over all 256 steps, and j wraps modulo 256 by its type.
    j = static_cast<std::uint8_t>(j + static_cast<std::uint8_t>(key[n % key.size()]) + s_[n]);
    std::swap(s_[n], s_[j]);
  }
  // The stream starts anew with each key, whatever was enciphered before.
  i_ = 0;
  j_ = 0;
}

std::uint8_t RC4::Step(std::uint8_t byte) {
  i_ = static_cast<std::uint8_t>(i_ + 1);
  j_ = static_cast<std::uint8_t>(j_ + s_[i_]);
  std::swap(s_[i_], s_[j_]);
  // The output byte is chosen after the swap. Both sides must have taken equally many steps for
  // the same byte to come back.
  return byte ^ s_[static_cast<std::uint8_t>(s_[i_] + s_[j_])];
}

void RC4::Apply(std::string& data) {
  for (char& c : data) c = static_cast<char>(Step(static_cast<std::uint8_t>(c)));
}

void RC4::Skip(std::size_t count) {
  // The state in locals, which the compiler keeps in registers over the long loop.
  std::uint8_t i = i_, j = j_;
  for (; count > 0; --count) {
    // The same moves as in Step without the output byte; a change to one must be made in the
    // other, or skipped and enciphered bytes no longer line up.
    i = static_cast<std::uint8_t>(i + 1);
    j = static_cast<std::uint8_t>(j + s_[i]);
    std::swap(s_[i], s_[j]);
  }
  i_ = i;
  j_ = j;
}

}  // namespace storage
