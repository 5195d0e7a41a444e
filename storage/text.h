// The text of the stored files: its lines, the decimal numbers they hold, and its character sets
// (well-formed UTF-8, Windows-1251 read as UTF-8).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Splits text into lines: CR LF, lone CR and lone LF each end a line; a line end at the very
// end of the text adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// The same lines as SplitLines, as where each starts in the text and how long it is.
struct LineSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::vector<LineSpan> LineSpans(std::string_view text);

// A signed 32-bit decimal integer filling the whole text: one optional sign, then digits.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsUtf8(std::string_view text);

// Windows-1251 text as UTF-8; the one byte the code page leaves out (0x98) becomes U+FFFD.
std::string Utf8FromWindows1251(std::string_view text);

}  // namespace storage
