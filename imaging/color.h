// A skin's colour numbers as Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace imaging {

// A colour number 0x00BBGGRR (blue, green, red; the top byte is not used).
inline QColor ColorFromNumber(std::uint32_t number) {
  return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                static_cast<int>((number >> 16) & 0xFF));
}

}  // namespace imaging
