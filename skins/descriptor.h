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

// The lines of a descriptor by its line rules (CR LF one line end, any other CR or LF one line
// end each, a NUL ends the text, no empty line after a final line end), at most max_lines of
// them; reads no more of the file than those lines need. nullopt, with errno set, when path is
// not a regular file or cannot be read.
std::optional<std::vector<std::string>> ReadDescriptorLines(
    const std::string& path, std::size_t max_lines = 5, FileAccess& files = FileAccess::Default());

// A descriptor's fourth and fifth lines without their first character.
struct Descriptor {
  std::string folder;  // relative to the descriptor's folder, "\" or "/" separating folders
  std::string ext;     // as written, e.g. "png"
};

// The descriptor from lines already read (lines 1..3 not checked); nullopt when there are fewer
// than five.
std::optional<Descriptor> DescriptorFromLines(const std::vector<std::string>& lines);

// A descriptor read to be applied.
struct DescriptorReading {
  std::optional<Descriptor> descriptor;  // nullopt: fewer than five lines, or not read
  int error = 0;                         // errno when the file could not be opened or read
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
std::string FolderOf(const std::string& descriptor_path);

// The skin's name as the menu shows it: the descriptor's file name without its last four
// characters.
std::string SkinName(const std::string& descriptor_path);

}  // namespace skins
