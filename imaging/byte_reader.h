// Numbers read from a picture file's bytes, little- or big-endian. A byte past the end reads as
// 0, so a walk through a cut-off header reads zeros and never past the bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace imaging {

inline unsigned Byte(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
}
inline unsigned Le16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}
inline std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  return Le16(bytes, at) | (std::uint32_t{Le16(bytes, at + 2)} << 16);
}
inline unsigned Be16(std::string_view bytes, std::size_t at) {
  return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}
inline std::uint32_t Be32(std::string_view bytes, std::size_t at) {
  return (std::uint32_t{Be16(bytes, at)} << 16) | Be16(bytes, at + 2);
}

}  // namespace imaging
