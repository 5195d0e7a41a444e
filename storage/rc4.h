// The RC4 stream cipher: key set-up and the byte step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

class RC4 {
 public:
  // Sets the state up from at most the first 255 bytes of key, which must not be empty.
  void SetKey(std::string_view key);
  // Enciphers (or, the cipher being its own inverse, deciphers) one byte.
  std::uint8_t Step(std::uint8_t byte);
  // Runs Step over every byte of data in place.
  void Apply(std::string& data);
  // Moves the stream on by count bytes, as Step over that many bytes would.
  void Skip(std::size_t count);

 private:
  std::array<std::uint8_t, 256> s_{};
  std::uint8_t i_ = 0;
  std::uint8_t j_ = 0;
};

}  // namespace storage
