// Finding the skin descriptors in the program folder.
#include <dirent.h>

#include <memory>

#include "skins/skin.h"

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

std::vector<std::string> DiscoverSkins(const std::string& program_folder) {
  // Names first, validation after: validating reads files, and the folder's listing should not
  // be held open meanwhile.
  std::vector<std::string> candidates;
  {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(program_folder.c_str()), &::closedir);
    if (!dir) return {};
    while (const dirent* entry = ::readdir(dir.get())) {
      // Hidden entries and folders are candidates too; validation refuses what is not a skin.
      if (MatchesSknMask(entry->d_name)) candidates.push_back(program_folder + entry->d_name);
    }
  }
  std::vector<std::string> skins;
  for (std::string& path : candidates) {
    if (ValidateSkin(path, program_folder)) skins.push_back(std::move(path));
  }
  return skins;
}

}  // namespace skins
