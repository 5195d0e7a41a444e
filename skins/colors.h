// A skin's colours: the colour numbers of its color.ini, and HexToColor that reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "skins/file_access.h"

namespace skins {

// Hexadecimal text to a colour number 0x00BBGGRR: value = value * 16 + digit for each digit, low
// 32 bits kept, so only the last eight digits count. Digits are 0-9 and A-F; hand-edited files
// also get a-f, and any other character (a blank, "$", the "x" of "0x") is skipped.
std::uint32_t HexToColor(std::string_view text);

// Colour numbers of a skin's color.ini, section COLOR, defaults for what is missing. Section and
// key names match without regard to case; a value is read as at most 2047 characters; the first
// value of a key counts. A file that is missing, not a regular file or larger than 64 KiB gives
// the defaults.
struct SkinColors {
  std::uint32_t time = 0x00FFFFFF;            // Time: the time left
  std::uint32_t point = 0x00FFFFFF;           // Point: the score
  std::uint32_t amount_cards = 0x00FFFFFF;    // Amount_cards: the cards left
  std::uint32_t progress_back = 0;            // Progress_Back: the time bar's background
  std::uint32_t progress_front = 0x00266DFF;  // Progress_Front: the time bar itself
  bool operator==(const SkinColors&) const = default;
};
SkinColors ParseColors(std::string_view content);  // the content of a color.ini, by the same rules
SkinColors ReadColors(const std::string& color_ini_path, FileAccess& files = FileAccess::Default());

}  // namespace skins
