// The saved game and its help file.
#include "storage/saved_game_file.h"

#include <cerrno>
#include <charconv>

#include "storage/crypto.h"
#include "storage/text.h"

namespace storage {

namespace {

// ParseSavedHelp compares this whole line, so after a change here help files already on disk are
// ignored and their saves load without help.
constexpr std::string_view kHelpHeading = "vimbo21 save-help 1";

// The number after "name " on a line, or nullopt.
std::optional<std::int64_t> NumberAfter(const std::string& line, std::string_view name) {
  // The length is tested first, which keeps line[name.size()] in range and leaves at least one
  // character for the number: "level 2" passes, "level " does not.
  if (line.size() <= name.size() + 1 || !line.starts_with(name) || line[name.size()] != ' ') {
    return std::nullopt;
  }
  const char* first = line.data() + name.size() + 1;
  const char* last = line.data() + line.size();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // The number must fill the rest of the line: "3x" is refused, as is a value too large for 64
  // bits.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

// The folder is copied for file_ and moved only into help_file_, which is declared, and so
// initialised, after it.
SavedGameFile::SavedGameFile(std::string folder, std::string key_text, FileSystem& fs)
    : file_(folder, kSavedGameFileName, fs),
      help_file_(std::move(folder), kSavedHelpFileName, fs),
      key_text_(std::move(key_text)) {
  help_file_.LimitReads(kMostSavedHelpBytes);
}

void SavedGameFile::Write(std::int32_t total, int level, const GameHelp& help) {
  std::string plain = std::to_string(total) + "\r\n" + std::to_string(level) + "\r\n";
  if (help.any()) {
    // In the other order, a failure between the two writes could leave a new save without its
    // help. In this one, if 15000 at level 3 fails to replace a save of 12000 at level 2, the new
    // help file does not match the old save and Read ignores it.
    help_file_.Write(CryptBytes(FormatSavedHelp({total, level, help}), key_text_));
    file_.Write(CryptBytes(std::move(plain), key_text_));
    return;
  }
  file_.Write(CryptBytes(std::move(plain), key_text_));
  // Removing the help first would strip it from the old save if the write then failed.
  RemoveHelp();
}

std::optional<SavedGame> SavedGameFile::Read() const {
  const std::optional<std::string> plain = ReadDeciphered(file_, key_text_);
  if (!plain) return std::nullopt;
  std::optional<SavedGame> saved = ParseSavedGame(*plain);
  // Without a valid save the help file is not even opened.
  if (!saved) return std::nullopt;
  const std::optional<std::string> help_plain = ReadDeciphered(help_file_, key_text_);
  if (help_plain) {
    const std::optional<SavedGame> described = ParseSavedHelp(*help_plain);
    if (described && described->total == saved->total && described->level == saved->level) {
      saved->help = described->help;
    }
  }
  return saved;
}

std::optional<SavedGame> ParseSavedGame(std::string_view plain) {
  const auto lines = SplitLines(plain);
  // Lines after the second are ignored.
  if (lines.size() < 2) return std::nullopt;
  const auto total = ParseInt32(lines[0]);
  const auto level = ParseInt32(lines[1]);
  if (!total || !level || *level < 2 || *level > 4) return std::nullopt;
  return SavedGame{*total, *level};
}

std::string FormatSavedHelp(const SavedGame& saved) {
  std::string text(kHelpHeading);
  text += "\r\ntotal " + std::to_string(saved.total);
  text += "\r\nlevel " + std::to_string(saved.level);
  text += "\r\nhints " + std::to_string(saved.help.hints);
  text += "\r\ndemonstrated " + std::to_string(saved.help.demonstrated ? 1 : 0);
  text += "\r\n";
  return text;
}

// The numbers are read leniently, then written out again and compared: "hints 03" is read as 3 but
// refused, because it would be written "hints 3".
std::optional<SavedGame> ParseSavedHelp(std::string_view plain) {
  if (plain.size() > kMostSavedHelpBytes) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(plain);
  if (lines.size() != 5 || lines[0] != kHelpHeading) return std::nullopt;
  const auto total = NumberAfter(lines[1], "total");
  const auto level = NumberAfter(lines[2], "level");
  const auto hints = NumberAfter(lines[3], "hints");
  const auto demonstrated = NumberAfter(lines[4], "demonstrated");
  if (!total || !level || !hints || !demonstrated) return std::nullopt;
  // The ranges are checked in 64 bits before the casts below, which would otherwise turn a total
  // of 4294979296 into 12000.
  if (*total < INT32_MIN || *total > INT32_MAX || *level < 2 || *level > 4 || *hints < 0 ||
      (*demonstrated != 0 && *demonstrated != 1)) {
    return std::nullopt;
  }
  SavedGame saved{static_cast<std::int32_t>(*total), static_cast<int>(*level),
                  GameHelp{*hints, *demonstrated == 1}};
  // Only the very text written is taken: no other line ends, signs or leading zeros.
  if (FormatSavedHelp(saved) != plain) return std::nullopt;
  return saved;
}

void SavedGameFile::Remove() {
  // If this throws, the help file stays beside the save it belongs to.
  file_.Remove();
  RemoveHelp();
}

void SavedGameFile::RemoveHelp() {
  try {
    help_file_.Remove();
  } catch (const FileError& error) {
    // A missing help file is the usual case for a game without help, so it is not logged.
    if (error.code() != std::errc::no_such_file_or_directory) LogAfterChange(error);
  }
}

}  // namespace storage
