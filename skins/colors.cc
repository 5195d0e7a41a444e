// Colour numbers: HexToColor and the skin's colour file color.ini.
#include "skins/colors.h"

#include <ini.h>
#include <strings.h>

#include <array>

namespace skins {

namespace {

// The value of a hexadecimal digit, or -1 for a character that is not one.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A value counts up to its 2047th character; the rest of a longer one is ignored.
constexpr std::size_t kMaxValue = 2047;
// inih as packaged keeps only this many characters of a line (its INI_MAX_LINE less the end).
constexpr std::size_t kMaxIniLine = INI_MAX_LINE - 1;
// A colour file is a few short lines; a larger one is refused, and no more than this and one
// byte of it is read.
constexpr std::size_t kMaxColorFile = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A key=value line too long for inih, rewritten so that inih gives the colour the full line
// means: the value is cut at kMaxValue characters, and only the last eight hexadecimal digits
// of what remains (all that HexToColor keeps) are passed on. Other long lines are passed cut.
std::string ShortenLongLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  const auto equals = line.find('=', start);
  if (equals == std::string_view::npos || line[start] == '[' || line[start] == ';' ||
      line[start] == '#') {
    return std::string(line.substr(0, kMaxIniLine));
  }
  std::string_view key = line.substr(start, equals - start);
  while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
  std::string_view value = line.substr(equals + 1);
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  value = value.substr(0, kMaxValue);
  // inih ends a value at an inline comment: ";" after a blank.
  for (std::size_t n = 1; n < value.size(); ++n) {
    if (value[n] == ';' && IsBlank(value[n - 1])) {
      value = value.substr(0, n);
      break;
    }
  }
  std::string digits;
  for (char c : value) {
    if (HexDigit(c) >= 0) digits += c;
  }
  if (digits.size() > 8) digits.erase(0, digits.size() - 8);
  if (digits.empty()) digits.push_back('0');
  std::string shortened(key);
  shortened += '=';
  shortened += digits;
  return shortened.substr(0, kMaxIniLine);
}

struct ColorEntry {
  const char* key;
  std::uint32_t SkinColors::*field;
};
constexpr std::array<ColorEntry, 5> kColorEntries = {{
    {"Time", &SkinColors::time},
    {"Point", &SkinColors::point},
    {"Amount_cards", &SkinColors::amount_cards},
    {"Progress_Back", &SkinColors::progress_back},
    {"Progress_Front", &SkinColors::progress_front},
}};

struct ParseState {
  SkinColors colors;
  std::array<bool, kColorEntries.size()> seen{};
};

int OnIniValue(void* user, const char* section, const char* key, const char* value) {
  auto& state = *static_cast<ParseState*>(user);
  if (::strcasecmp(section, "COLOR") != 0) return 1;
  for (std::size_t n = 0; n < kColorEntries.size(); ++n) {
    // A key's first value counts and any later one is ignored: a repeated key, or an indented
    // continuation line, which inih hands over as a further value of the same key.
    if (!state.seen[n] && ::strcasecmp(key, kColorEntries[n].key) == 0) {
      state.seen[n] = true;
      state.colors.*kColorEntries[n].field = HexToColor(value);
    }
  }
  return 1;
}

}  // namespace

std::uint32_t HexToColor(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit >= 0) value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

SkinColors ParseColors(std::string_view content) {
  ParseState state;
  std::string text;
  text.reserve(content.size());
  std::size_t start = 0;
  while (start < content.size()) {
    auto end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    // inih reads a string up to a NUL; the rest of such a line is dropped.
    line = line.substr(0, line.find('\0'));
    if (line.size() > kMaxIniLine) {
      text += ShortenLongLine(line);
    } else {
      text += line;
    }
    text += '\n';
    start = end + 1;
  }
  ini_parse_string(text.c_str(), &OnIniValue, &state);
  return state.colors;
}

SkinColors ReadColors(const std::string& color_ini_path, FileAccess& files) {
  const auto content = ReadRegularFile(color_ini_path, kMaxColorFile + 1, files);
  if (!content || content->size() > kMaxColorFile) return SkinColors{};
  return ParseColors(*content);
}

}  // namespace skins
