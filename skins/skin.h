// Skins: the descriptor "<name>.skn", its validation, discovery in the program folder, the
// mapping of a skin's file names onto this file system, and the colour file.
// Pure C++; reads files, never writes, never shows anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skins {

inline constexpr int kPictureCount = 38;

// The lines of a descriptor by its line rules (CR LF one line end, any other CR or LF one line
// end each, a NUL ends the text, no empty line after a final line end), at most max_lines of
// them; reads no more of the file than those lines need. nullopt when path is not a regular file
// or cannot be read.
std::optional<std::vector<std::string>> ReadDescriptorLines(const std::string& path,
                                                            std::size_t max_lines = 5);

// A descriptor's fourth and fifth lines without their first character.
struct Descriptor {
  std::string folder;  // relative to the program folder, "\" or "/" separating folders
  std::string ext;     // as written, e.g. "png"
};

// Reads lines 4 and 5 of a descriptor as ApplySkin does (lines 1..3 not checked); nullopt when
// the file has fewer than five lines or cannot be read.
std::optional<Descriptor> ReadDescriptor(const std::string& path);
// The same from lines already read; nullopt when there are fewer than five.
std::optional<Descriptor> DescriptorFromLines(const std::vector<std::string>& lines);

// program_folder ends with "/". The full path of a skin file "<folder>\<name>" on this file
// system: "\" and "/" both separate folders, and a name that does not exist as written is looked
// up without regard to letter case in its folder. Returns the path as written when nothing matches.
std::string SkinFilePath(const std::string& program_folder, std::string_view folder,
                         std::string_view name);

// program_folder followed by a skin's folder line, resolved the same way.
std::string SkinFolderPath(const std::string& program_folder, std::string_view folder);

// The 38 picture file names in PictureBank order: "field.<ext>", "2.<ext>" .. "15.<ext>",
// "point_0.<ext>", "point_2.<ext>" .. "point_21.<ext>", "point_x.<ext>", "lock.<ext>".
std::vector<std::string> PictureFileNames(std::string_view ext);

// True when the descriptor at path (a name found in program_folder) is a valid skin. Silent.
bool ValidateSkin(const std::string& path, const std::string& program_folder);

// Full paths of the valid descriptors in program_folder, in the order the folder lists them.
std::vector<std::string> DiscoverSkins(const std::string& program_folder);

// The skin's name as the menu shows it: the descriptor's file name without its last four
// characters.
std::string SkinName(const std::string& descriptor_path);

// Hexadecimal text to a colour number 0x00BBGGRR: value = value * 16 + digit for each digit, low
// 32 bits kept, so only the last eight digits count. Digits are 0-9 and A-F; hand-edited files
// also get a-f, and any other character (a blank, "$", the "x" of "0x") is skipped.
std::uint32_t HexToColor(std::string_view text);

// Colour numbers of a skin's color.ini, section COLOR, defaults for what is missing. Section and
// key names match without regard to case; a value is read as at most 2047 characters; the first
// value of a key counts. A file that is missing or not a regular file gives the defaults.
struct SkinColors {
  std::uint32_t time = 0x00FFFFFF;            // Time: lbTime
  std::uint32_t point = 0x00FFFFFF;           // Point: lbTotal
  std::uint32_t amount_cards = 0x00FFFFFF;    // Amount_cards: Label7
  std::uint32_t progress_back = 0;            // Progress_Back: Gauge1 background
  std::uint32_t progress_front = 0x00266DFF;  // Progress_Front: Gauge1 bar
  bool operator==(const SkinColors&) const = default;
};
SkinColors ReadColors(const std::string& color_ini_path);

}  // namespace skins
