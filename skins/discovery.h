// Finding the valid skin descriptors of a folder.
#pragma once

#include <string>
#include <vector>

#include "skins/descriptor.h"
#include "skins/file_access.h"

namespace skins {

// Full paths of the valid descriptors "*.skn" (any letter case) in folder, which ends with "/",
// in the order the folder lists them; hidden entries included.
std::vector<std::string> DiscoverSkins(const std::string& folder,
                                       FileAccess& files = FileAccess::Default());

// A skin of the menu.
struct FoundSkin {
  std::string name;                      // as the menu shows it (SkinName)
  std::string folder;                    // where the descriptor was found, ending with "/"
  std::string descriptor;                // the descriptor's full path
  std::vector<LanguageName> names = {};  // its name in other languages, from its descriptor
  bool operator==(const FoundSkin&) const = default;
};

// The valid skins of several folders: each folder's in its listing order, the folders in the
// order given. A name that a later folder has too is listed once, from the later folder (the
// player's own skin wins over a shared one of the same name).
std::vector<FoundSkin> DiscoverSkinsIn(const std::vector<std::string>& folders,
                                       FileAccess& files = FileAccess::Default());

}  // namespace skins
