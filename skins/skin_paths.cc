// Where a skin's files are on this file system: both "\" and "/" separate folders, and names
// that do not exist as written are matched without regard to letter case, as skins made on a
// case-insensitive system expect.
#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "skins/skin.h"

namespace skins {

namespace {

// Lower-case form of a UTF-8 name for comparison: ASCII and Cyrillic letters are folded (the
// scripts skin names are written in); other bytes are kept as they are.
std::string FoldCase(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t n = 0; n < name.size(); ++n) {
    const auto c = static_cast<unsigned char>(name[n]);
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
      continue;
    }
    if ((c == 0xD0 || c == 0xD1) && n + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[n + 1]);
      const unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
      if ((next & 0xC0) == 0x80) {
        unsigned lower = code;
        if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;  // А..Я
        if (code >= 0x400 && code <= 0x40F) lower = code + 0x50;  // Ѐ..Џ, Ё among them
        folded += static_cast<char>(0xC0 | (lower >> 6));
        folded += static_cast<char>(0x80 | (lower & 0x3F));
        ++n;
        continue;
      }
    }
    folded += static_cast<char>(c);
  }
  return folded;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The entry of folder (a path ending with "/", or empty for the current folder) whose name
// matches name without regard to case; empty when there is none.
std::string FindCaseInsensitive(const std::string& folder, std::string_view name) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                          &::closedir);
  if (!dir) return {};
  const std::string wanted = FoldCase(name);
  while (const dirent* entry = ::readdir(dir.get())) {
    if (FoldCase(entry->d_name) == wanted) return entry->d_name;
  }
  return {};
}

// program_folder followed by relative, each component of relative resolved as described above.
std::string Resolve(const std::string& program_folder, std::string relative) {
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  // Resolved one component at a time, so that each folder on the way may differ in case too.
  std::string path = program_folder;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = relative.find('/', start);
    const std::string_view part = std::string_view(relative).substr(
        start, slash == std::string::npos ? relative.npos : slash - start);
    std::string component(part);
    if (!part.empty() && part != "." && part != ".." && !Exists(path + component)) {
      std::string match = FindCaseInsensitive(path, part);
      if (!match.empty()) component = std::move(match);
    }
    path += component;
    if (slash == std::string::npos) break;
    path += '/';
    start = slash + 1;
  }
  return path;
}

}  // namespace

std::string SkinFolderPath(const std::string& program_folder, std::string_view folder) {
  return Resolve(program_folder, std::string(folder));
}

std::string SkinFilePath(const std::string& program_folder, std::string_view folder,
                         std::string_view name) {
  std::string relative(folder);
  relative += '\\';
  relative += name;
  return Resolve(program_folder, std::move(relative));
}

std::vector<std::string> PictureFileNames(std::string_view ext) {
  const std::string dot_ext = "." + std::string(ext);
  std::vector<std::string> names;
  names.reserve(kPictureCount);
  names.push_back("field" + dot_ext);
  for (int kind = 2; kind <= 15; ++kind) names.push_back(std::to_string(kind) + dot_ext);
  names.push_back("point_0" + dot_ext);
  for (int points = 2; points <= 21; ++points) {
    names.push_back("point_" + std::to_string(points) + dot_ext);
  }
  names.push_back("point_x" + dot_ext);
  names.push_back("lock" + dot_ext);
  return names;
}

}  // namespace skins
