// Skin fixtures: a descriptor's text and a skin folder holding every file a skin needs.
#pragma once

#include <string>
#include <string_view>

#include "skins/skin_check.h"
#include "tests/support/temp_folder.h"

inline std::string DescriptorText(std::string_view folder_line, std::string_view ext_line,
                                  std::string_view eol = "\r\n") {
  std::string text;
  for (std::string_view magic : skins::kMagicLines) {
    text += magic;
    text += eol;
  }
  text += folder_line;
  text += eol;
  text += ext_line;
  text += eol;
  return text;
}

// Writes every required file of a skin (empty pictures: validation decodes nothing) into
// folder, except the one named skip.
inline void MakeSkinFolder(const TempFolder& temp, std::string_view folder, std::string_view ext,
                           std::string_view skip = {}) {
  temp.MakeFolder(folder);
  for (const std::string& name : skins::RequiredFileNames(ext)) {
    if (name != skip) temp.Write(std::string(folder) + "/" + name, "");
  }
}
