// The path helpers of the stored files.
#include "storage/paths.h"

namespace storage {

std::string JoinPath(const std::string& folder, std::string_view name) {
  // Never empty from here on, which back() needs. An empty folder and "save.21" give "./save.21".
  std::string path = folder.empty() ? std::string("./") : folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // Cutting before the slash would leave "/name" with an empty folder, which means the current one
  // to JoinPath.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace storage
