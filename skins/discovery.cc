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

// The valid descriptors of folder, each with its names in other languages.
std::vector<std::pair<std::string, std::vector<LanguageName>>> ValidIn(const std::string& folder,
                                                                       FileAccess& files) {
  std::vector<std::pair<std::string, std::vector<LanguageName>>> skins;
  const auto names = files.ListFolder(folder.c_str());
  if (!names) return skins;
  // Hidden entries and folders are candidates too; validation refuses what is not a skin.
  for (const std::string& name : *names) {
    if (!MatchesSknMask(name)) continue;
    std::string path = folder + name;
    SkinReport report = CheckSkin(path, folder, files);
    if (report.ok()) skins.emplace_back(std::move(path), std::move(report.names));
  }
  return skins;
}

}  // namespace

std::vector<std::string> DiscoverSkins(const std::string& folder, FileAccess& files) {
  std::vector<std::string> skins;
  for (auto& [path, names] : ValidIn(folder, files)) skins.push_back(std::move(path));
  return skins;
}

std::vector<FoundSkin> DiscoverSkinsIn(const std::vector<std::string>& folders, FileAccess& files) {
  std::vector<FoundSkin> found;
  for (const std::string& folder : folders) {
    for (auto& [descriptor, names] : ValidIn(folder, files)) {
      std::string name = SkinName(descriptor);
      std::erase_if(found, [&](const FoundSkin& earlier) { return earlier.name == name; });
      found.push_back({std::move(name), folder, std::move(descriptor), std::move(names)});
    }
  }
  return found;
}

}  // namespace skins
