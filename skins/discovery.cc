// Finding the skin descriptors in the program folder.
#include "skins/discovery.h"

#include <algorithm>

#include "skins/descriptor.h"
#include "skins/skin_check.h"

namespace skins {

namespace {

// "*.skn" without regard to case: the star also matches nothing, so ".skn" is a candidate.
bool MatchesSknMask(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  static constexpr std::string_view kSkn = ".skn";
  for (std::size_t n = 0; n < 4; ++n) {
    char c = tail[n];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSkn[n]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> DiscoverSkins(const std::string& folder, FileAccess& files) {
  std::vector<std::string> skins;
  const auto names = files.ListFolder(folder.c_str());
  if (!names) return skins;
  // Hidden entries and folders are candidates too; validation refuses what is not a skin.
  for (const std::string& name : *names) {
    if (!MatchesSknMask(name)) continue;
    std::string path = folder + name;
    if (ValidateSkin(path, folder, files)) skins.push_back(std::move(path));
  }
  return skins;
}

std::vector<FoundSkin> DiscoverSkinsIn(const std::vector<std::string>& folders, FileAccess& files) {
  std::vector<FoundSkin> found;
  for (const std::string& folder : folders) {
    for (std::string& descriptor : DiscoverSkins(folder, files)) {
      std::string name = SkinName(descriptor);
      std::erase_if(found, [&](const FoundSkin& earlier) { return earlier.name == name; });
      found.push_back({std::move(name), folder, std::move(descriptor)});
    }
  }
  return found;
}

}  // namespace skins
