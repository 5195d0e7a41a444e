// Finding the valid skin descriptors of a folder.
#pragma once

#include <string>
#include <vector>

#include "skins/file_access.h"

namespace skins {

// Full paths of the valid descriptors "*.skn" (any letter case) in folder, which ends with "/",
// in the order the folder lists them; hidden entries included.
std::vector<std::string> DiscoverSkins(const std::string& folder,
                                       FileAccess& files = FileAccess::Default());

}  // namespace skins
