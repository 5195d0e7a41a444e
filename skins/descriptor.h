// A skin's descriptor "<name>.skn": its lines, its folder and picture-format lines, finding it by
// name, and the skin's name as the menu shows it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skins/file_access.h"

namespace skins {

// The longest lines a valid descriptor can have: the three fixed lines, the extension line and
// the name lines after them are short, the folder line (line 4) is a path. Reading stops at the
// first line longer than its bound, so a descriptor of any size costs at most a few kilobytes.
inline constexpr std::size_t kMaxDescriptorLine = 256;
inline constexpr std::size_t kMaxFolderLine = 4096;
// The lines read: the five of every skin, then the skin's names in other languages.
inline constexpr std::size_t kMaxNameLines = 64;
inline constexpr std::size_t kMaxDescriptorLines = 5 + kMaxNameLines;
inline constexpr std::size_t kMaxDescriptorBytes = 32 * 1024;
static_assert((kMaxDescriptorLines - 1) * (kMaxDescriptorLine + 2) + kMaxFolderLine + 2 + 256 <=
                  kMaxDescriptorBytes,
              "every line read of the longest valid lengths and their ends, plus one read piece");

// A line after the fifth that names the skin in another language: ">name.<language>=<name>"
// (">name.en=Classic", ">name.pt_BR=Clássico"), the name in UTF-8. Any other line after the
// fifth is ignored, as is a line after the fifth too long to be a name line (and what follows).
inline constexpr char kNameLinePrefix[] = "name.";

// The longest line n (1-based) of a valid descriptor may have.
constexpr std::size_t MaxDescriptorLine(std::size_t n) {
  return n == 4 ? kMaxFolderLine : kMaxDescriptorLine;
}

// What the lines of a descriptor file are.
struct DescriptorLines {
  std::vector<std::string> lines;  // the lines before too_long
  std::size_t too_long = 0;        // the first line (1-based) over its bound; 0 for none
  bool operator==(const DescriptorLines&) const = default;
};

// The lines of a descriptor by its line rules (CR LF one line end, any other CR or LF one line
// end each, a NUL ends the text, no empty line after a final line end), at most max_lines of
// them; reads no more of the file than those lines need, and stops at a line over its bound
// (too_long for one of the first five, the end of the lines for a later one).
// nullopt, with errno set, when path is not a regular file or cannot be read.
std::optional<DescriptorLines> ReadDescriptorLines(const std::string& path,
                                                   std::size_t max_lines = kMaxDescriptorLines,
                                                   FileAccess& files = FileAccess::Default());

// A descriptor's fourth and fifth lines without their first character.
struct SkinDescriptor {
  std::string folder;  // relative to the descriptor's folder, "\" or "/" separating folders
  std::string ext;     // as written, e.g. "png"
};

// The descriptor from lines already read (lines 1..3 not checked); nullopt when there are fewer
// than five.
std::optional<SkinDescriptor> DescriptorFromLines(const std::vector<std::string>& lines);

// A language as the translation files name it: two or three lower-case letters ("en", "uk",
// "fil"), then perhaps "_" and a region of two capitals or three digits ("pt_BR", "es_419").
bool IsLanguageCode(std::string_view code);

// The skin's name in one language, from a name line.
struct LanguageName {
  std::string language;  // "en"
  std::string name;      // as written after "="
  bool operator==(const LanguageName&) const = default;
};

// What a line after the fifth is.
enum class NameLine {
  kOther,        // not a name line: ignored
  kName,         // a name line with a language code and a name
  kBadLanguage,  // a name line whose language is not a language code
  kNoName,       // a name line without "=" or with nothing after it
};
NameLine ReadNameLine(std::string_view line, LanguageName* name);

// The names of the name lines among lines (those after the fifth), the first for each language.
std::vector<LanguageName> NamesFromLines(const std::vector<std::string>& lines);

// The name for language ("pt_BR"): its own, then that of its language alone ("pt"); nullptr when
// names has neither.
const std::string* NameIn(const std::vector<LanguageName>& names, std::string_view language);

// A descriptor read to be applied.
struct DescriptorReading {
  std::optional<SkinDescriptor> descriptor;  // nullopt: fewer than five lines, a line too long, or
                                             // not read
  int error = 0;                             // errno when the file could not be opened or read
};
DescriptorReading ReadDescriptor(const std::string& path,
                                 FileAccess& files = FileAccess::Default());

// The regular file "<folder><name>.skn", or when there is none, the first regular file of folder
// whose name matches it without regard to letter case (the menu lists "*.skn" in any case).
// folder ends with "/". nullopt when neither exists.
std::optional<std::string> FindDescriptor(const std::string& folder, std::string_view name,
                                          FileAccess& files = FileAccess::Default());

// The folder a descriptor is in, ending with "/" ("./" for a bare file name): the folder its
// skin's folder line is relative to.
std::string DescriptorFolderWithSlash(const std::string& descriptor_path);

// The skin's name as the menu shows it: the descriptor's file name without its last four
// characters.
std::string SkinName(const std::string& descriptor_path);

}  // namespace skins
