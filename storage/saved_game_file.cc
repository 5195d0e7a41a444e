// The saved-game file.
#include "storage/saved_game_file.h"

#include "storage/crypto.h"
#include "storage/text.h"

namespace storage {

SavedGameFile::SavedGameFile(std::string folder, std::string key_text, FileSystem& fs)
    : file_(std::move(folder), kSavedGameFileName, fs), key_text_(std::move(key_text)) {}

void SavedGameFile::Write(std::int32_t total, int level) {
  std::string plain = std::to_string(total) + "\r\n" + std::to_string(level) + "\r\n";
  file_.Write(CryptBytes(std::move(plain), key_text_));
}

std::optional<SavedGame> SavedGameFile::Read() const {
  const std::optional<std::string> plain = ReadDeciphered(file_, key_text_);
  if (!plain) return std::nullopt;
  return ParseSavedGame(*plain);
}

std::optional<SavedGame> ParseSavedGame(std::string_view plain) {
  const auto lines = SplitLines(plain);
  if (lines.size() < 2) return std::nullopt;
  const auto total = ParseInt32(lines[0]);
  const auto level = ParseInt32(lines[1]);
  if (!total || !level || *level < 2 || *level > 4) return std::nullopt;
  return SavedGame{*total, *level};
}

void SavedGameFile::Remove() { file_.Remove(); }

}  // namespace storage
