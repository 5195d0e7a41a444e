// Lines, numbers and character sets of the stored files.
#include "storage/text.h"

#include <algorithm>

#include <charconv>

namespace storage {

// Cuts text into lines, reads whole decimal numbers, checks UTF-8 and turns Windows-1251 bytes
// into UTF-8. The functions share no state and can be called in any order. Line ends are found in
// one place, as offsets into the caller's text, and SplitLines copies its strings from those
// spans, so the two cannot disagree. Input that is not a number or not UTF-8 is reported in the
// result, not thrown.
std::vector<LineSpan> LineSpans(std::string_view text) {
  std::vector<LineSpan> lines;
  // Counts LF only, plus one for a last line without an end; lone CRs may still make the vector
  // grow.
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    if (text[n] != '\r' && text[n] != '\n') continue;
    lines.push_back({start, n - start});
    // Steps over the LF of a CR LF, which would otherwise end a second, empty line: "a\r\nb" gives
    // {0, 1} and {3, 1}.
    if (text[n] == '\r' && n + 1 < text.size() && text[n + 1] == '\n') ++n;
    start = n + 1;
  }
  if (start < text.size()) lines.push_back({start, text.size() - start});
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const LineSpan& line : LineSpans(text))
    lines.emplace_back(text.substr(line.start, line.length));
  return lines;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  // One sign: a "+" is dropped, a "-" left to from_chars, which takes it but no "+".
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this "+-5" would be read as -5 once the plus is gone.
    if (text.starts_with('-')) return std::nullopt;
  }
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Fails on a value out of range, such as 2147483648, and on anything after the digits: "12a"
  // stops at the "a", short of the end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsUtf8(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size()) {
    const auto lead = static_cast<unsigned char>(text[n]);
    if (lead < 0x80) {
      ++n;
      continue;
    }
    // The length of the sequence and the range its second byte must be in.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to the refusal,
    // as does a continuation byte with no lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    // Refuses a sequence cut off by the end of the text, and keeps the reads below within it.
    if (text.size() - n < length) return false;
    const auto second = static_cast<unsigned char>(text[n + 1]);
    if (second < low || second > high) return false;
    // Only the second byte has a narrowed range; later ones need just the top bits 10.
    for (std::size_t k = 2; k < length; ++k) {
      if ((static_cast<unsigned char>(text[n + k]) & 0xC0) != 0x80) return false;
    }
    n += length;
  }
  return true;
}

std::string Utf8FromWindows1251(std::string_view text) {
  // Bytes 0x80 to 0xFF of the code page, as iconv -f CP1251 gives them.
  static constexpr char16_t kHigh[128] = {
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
      0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
      0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
      0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
      0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
      0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
      0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
      0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
      0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
      0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
      0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
      0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
      0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
      0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
      0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
  };
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
      continue;
    }
    const char16_t code = kHigh[byte - 0x80];
    // Below 0x800 two bytes are enough: 0xC0 maps to U+0410, written D0 90. Others take three:
    // U+20AC becomes E2 82 AC. Both forms share the last byte.
    if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (code >> 12));
      utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

}  // namespace storage
