// Where a skin's files are on this file system: both "\" and "/" separate folders, and names
// that do not exist as written are matched without regard to letter case, as skins made on a
// case-insensitive system expect.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "skins/file_access.h"

namespace skins {

// The names in folder (a path ending with "/", or empty for the current folder) that equal name
// without regard to letter case (ASCII and Cyrillic), in the order the folder lists them.
std::vector<std::string> CaseInsensitiveMatches(const std::string& folder, std::string_view name,
                                                FileAccess& files = FileAccess::Default());

// program_folder ends with "/". The full path of a skin file "<folder>\<name>": each component
// that does not exist as written is looked up without regard to letter case in its folder.
// Returns the path as written when nothing matches.
std::string SkinFilePath(const std::string& program_folder, std::string_view folder,
                         std::string_view name, FileAccess& files = FileAccess::Default());

// program_folder followed by a skin's folder line, resolved the same way.
std::string SkinFolderPath(const std::string& program_folder, std::string_view folder,
                           FileAccess& files = FileAccess::Default());

// The 38 picture file names in picture-bank order (board/board.h): "field.<ext>", "2.<ext>" ..
// "15.<ext>", "point_0.<ext>", "point_2.<ext>" .. "point_21.<ext>", "point_x.<ext>", "lock.<ext>".
std::vector<std::string> PictureFileNames(std::string_view ext);

// The name of a picture's double-size companion, for screens of device pixel ratio 2:
// "2.png" -> "2@2x.png", "lock" -> "lock@2x".
std::string DoubleSizeName(std::string_view name);

// The name of a picture's companion in a language: "2.png", "en" -> "2.en.png"; its double-size
// companion is DoubleSizeName of that ("2.en@2x.png").
std::string LanguageCompanionName(std::string_view name, std::string_view language);

// The names in a folder, from one listing of it, found as written or else without regard to
// letter case (as CaseInsensitiveMatches): for looking up many names that may not be there.
class FolderNames {
 public:
  explicit FolderNames(const std::string& folder, FileAccess& files = FileAccess::Default());
  // The folder's entry of that name; nullopt when it has none.
  std::optional<std::string> Find(std::string_view name) const;

 private:
  std::set<std::string, std::less<>> exact_;
  std::map<std::string, std::string, std::less<>> by_folded_;  // the first of each folded name
};

}  // namespace skins
