// Where a skin's files are on this file system: both "\" and "/" separate folders, and names
// that do not exist as written are matched without regard to letter case, as skins made on a
// case-insensitive system expect.
#include "skins/skin_paths.h"

#include "board/board.h"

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

bool Exists(const std::string& path, FileAccess& files) {
  struct stat info {};
  return files.Lstat(path.c_str(), &info) == 0;
}

// program_folder followed by relative, each component of relative resolved as described above.
std::string Resolve(const std::string& program_folder, std::string relative, FileAccess& files) {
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
    if (!part.empty() && part != "." && part != ".." && !Exists(path + component, files)) {
      std::vector<std::string> matches = CaseInsensitiveMatches(path, part, files);
      if (!matches.empty()) component = std::move(matches.front());
    }
    path += component;
    if (slash == std::string::npos) break;
    path += '/';
    start = slash + 1;
  }
  return path;
}

}  // namespace

std::vector<std::string> CaseInsensitiveMatches(const std::string& folder, std::string_view name,
                                                FileAccess& files) {
  std::vector<std::string> matches;
  const auto names = files.ListFolder(folder.empty() ? "." : folder.c_str());
  if (!names) return matches;
  const std::string wanted = FoldCase(name);
  for (const std::string& entry : *names) {
    if (FoldCase(entry) == wanted) matches.push_back(entry);
  }
  return matches;
}

std::string SkinFolderPath(const std::string& program_folder, std::string_view folder,
                           FileAccess& files) {
  return Resolve(program_folder, std::string(folder), files);
}

std::string SkinFilePath(const std::string& program_folder, std::string_view folder,
                         std::string_view name, FileAccess& files) {
  std::string relative(folder);
  relative += '\\';
  relative += name;
  return Resolve(program_folder, std::move(relative), files);
}

std::vector<std::string> PictureFileNames(std::string_view ext) {
  const std::string dot_ext = "." + std::string(ext);
  std::vector<std::string> names;
  names.reserve(board::kPictureCount);
  names.push_back("field" + dot_ext);
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    names.push_back(std::to_string(kind) + dot_ext);
  }
  names.push_back("point_0" + dot_ext);
  for (int points = 2; points <= 21; ++points) {
    names.push_back("point_" + std::to_string(points) + dot_ext);
  }
  names.push_back("point_x" + dot_ext);
  names.push_back("lock" + dot_ext);
  return names;
}

std::string LanguageCompanionName(std::string_view name, std::string_view language) {
  const std::size_t dot = name.rfind('.');
  std::string companion(name.substr(0, dot));
  companion += '.';
  companion += language;
  if (dot != std::string_view::npos) companion += name.substr(dot);
  return companion;
}

FolderNames::FolderNames(const std::string& folder, FileAccess& files) {
  const auto names = files.ListFolder(folder.empty() ? "." : folder.c_str());
  if (!names) return;
  for (const std::string& entry : *names) {
    exact_.insert(entry);
    by_folded_.emplace(FoldCase(entry), entry);
  }
}

std::optional<std::string> FolderNames::Find(std::string_view name) const {
  if (const auto exact = exact_.find(name); exact != exact_.end()) return *exact;
  if (const auto folded = by_folded_.find(FoldCase(name)); folded != by_folded_.end()) {
    return folded->second;
  }
  return std::nullopt;
}

std::string DoubleSizeName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  std::string doubled(name.substr(0, dot));
  doubled += "@2x";
  if (dot != std::string_view::npos) doubled += name.substr(dot);
  return doubled;
}

}  // namespace skins
