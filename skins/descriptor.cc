// Reading a skin descriptor: its lines, its folder and extension lines, and the skin's name.
#include "skins/descriptor.h"

#include <algorithm>
#include <cerrno>

#include "skins/skin_paths.h"

namespace skins {

namespace {

// Splits bytes into lines as they arrive: CR LF is one line end, any other CR or LF is one by
// itself, a NUL ends the text.
class LineSplitter {
 public:
  explicit LineSplitter(std::size_t max_lines) : max_lines_(max_lines) {}

  // Feeds more bytes; false once no more are wanted (enough lines, or a NUL was seen).
  bool Feed(const char* data, std::size_t size) {
    for (std::size_t n = 0; n < size && !Done(); ++n) {
      const char c = data[n];
      if (after_cr_ && c == '\n') {  // the LF of a CR LF pair
        after_cr_ = false;
        continue;
      }
      after_cr_ = false;
      if (c == '\0') {
        ended_ = true;
      } else if (c == '\r' || c == '\n') {
        lines_.push_back(std::move(current_));
        current_.clear();
        in_line_ = false;
        after_cr_ = c == '\r';
      } else if (current_.size() == MaxDescriptorLine(lines_.size() + 1)) {
        if (lines_.size() < 5) {
          too_long_ = lines_.size() + 1;
        } else {  // not a name line, and whatever follows it is not read
          ended_ = true;
          in_line_ = false;
        }
      } else {
        current_ += c;
        in_line_ = true;
      }
    }
    return !Done();
  }

  // The lines, the last one included even without a line end after it.
  DescriptorLines Finish() {
    if (in_line_ && lines_.size() < max_lines_ && too_long_ == 0) {
      lines_.push_back(std::move(current_));
    }
    return {std::move(lines_), too_long_};
  }

 private:
  bool Done() const { return ended_ || too_long_ != 0 || lines_.size() >= max_lines_; }

  std::size_t max_lines_;
  std::vector<std::string> lines_;
  std::string current_;
  bool in_line_ = false;  // bytes of a line seen since the last line end
  bool after_cr_ = false;
  bool ended_ = false;
  std::size_t too_long_ = 0;
};

}  // namespace

std::optional<DescriptorLines> ReadDescriptorLines(const std::string& path, std::size_t max_lines,
                                                   FileAccess& files) {
  LineSplitter splitter(max_lines);
  // Small reads: a descriptor's five lines are short, and whatever follows them is never needed.
  const bool read = ReadRegularFileInPieces(
      path, 256, [&](std::string_view piece) { return splitter.Feed(piece.data(), piece.size()); },
      files);
  if (!read) return std::nullopt;
  return splitter.Finish();
}

std::optional<SkinDescriptor> DescriptorFromLines(const std::vector<std::string>& lines) {
  if (lines.size() < 5) return std::nullopt;
  // The first character of each line is a marker, dropped whatever it is.
  auto rest = [](const std::string& line) { return line.empty() ? line : line.substr(1); };
  return SkinDescriptor{rest(lines[3]), rest(lines[4])};
}

bool IsLanguageCode(std::string_view code) {
  auto all = [](std::string_view part, char from, char to) {
    for (char c : part) {
      if (c < from || c > to) return false;
    }
    return true;
  };
  const std::size_t bar = code.find('_');
  const std::string_view language = code.substr(0, bar);
  if (language.size() < 2 || language.size() > 3 || !all(language, 'a', 'z')) return false;
  if (bar == std::string_view::npos) return true;
  const std::string_view region = code.substr(bar + 1);
  return (region.size() == 2 && all(region, 'A', 'Z')) ||
         (region.size() == 3 && all(region, '0', '9'));
}

NameLine ReadNameLine(std::string_view line, LanguageName* name) {
  // The marker first, whatever it is, as on every line.
  if (line.empty()) return NameLine::kOther;
  line.remove_prefix(1);
  const std::string_view prefix = kNameLinePrefix;
  if (!line.starts_with(prefix)) return NameLine::kOther;
  line.remove_prefix(prefix.size());
  const std::size_t equals = line.find('=');
  const std::string_view language = line.substr(0, equals);
  if (!IsLanguageCode(language)) return NameLine::kBadLanguage;
  if (equals == std::string_view::npos || equals + 1 == line.size()) return NameLine::kNoName;
  if (name != nullptr) *name = {std::string(language), std::string(line.substr(equals + 1))};
  return NameLine::kName;
}

std::vector<LanguageName> NamesFromLines(const std::vector<std::string>& lines) {
  std::vector<LanguageName> names;
  for (std::size_t n = 5; n < lines.size(); ++n) {
    LanguageName name;
    if (ReadNameLine(lines[n], &name) != NameLine::kName) continue;
    if (std::any_of(names.begin(), names.end(),
                    [&](const LanguageName& l) { return l.language == name.language; })) {
      continue;
    }
    names.push_back(std::move(name));
  }
  return names;
}

const std::string* NameIn(const std::vector<LanguageName>& names, std::string_view language) {
  const std::string_view alone = language.substr(0, language.find('_'));
  for (std::string_view wanted : {language, alone}) {
    for (const LanguageName& entry : names) {
      if (entry.language == wanted) return &entry.name;
    }
  }
  return nullptr;
}

DescriptorReading ReadDescriptor(const std::string& path, FileAccess& files) {
  errno = 0;
  const auto lines = ReadDescriptorLines(path, 5, files);
  if (!lines) return {std::nullopt, errno != 0 ? errno : EIO};
  if (lines->too_long != 0) return {std::nullopt, 0};
  return {DescriptorFromLines(lines->lines), 0};
}

std::optional<std::string> FindDescriptor(const std::string& folder, std::string_view name,
                                          FileAccess& files) {
  const std::string file_name = std::string(name) + ".skn";
  if (IsRegularFile(folder + file_name, files)) return folder + file_name;
  for (const std::string& match : CaseInsensitiveMatches(folder, file_name, files)) {
    if (IsRegularFile(folder + match, files)) return folder + match;
  }
  return std::nullopt;
}

std::string DescriptorFolderWithSlash(const std::string& descriptor_path) {
  const auto slash = descriptor_path.rfind('/');
  return slash == std::string::npos ? "./" : descriptor_path.substr(0, slash + 1);
}

std::string SkinName(const std::string& descriptor_path) {
  const auto slash = descriptor_path.rfind('/');
  std::string name =
      slash == std::string::npos ? descriptor_path : descriptor_path.substr(slash + 1);
  name.resize(name.size() >= 4 ? name.size() - 4 : 0);
  return name;
}

}  // namespace skins
