// The saved-game file.
#include "storage/saved_game_file.h"

#include <cerrno>
#include <charconv>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/results_file.h"

namespace storage {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

SavedGameFile::SavedGameFile(std::string folder, std::string key_text, FileSystem& fs)
    : path_(JoinPath(folder, kSavedGameFileName)), key_text_(std::move(key_text)), fs_(fs) {}

void SavedGameFile::Write(std::int32_t total, int level) {
  std::string plain = std::to_string(total) + "\r\n" + std::to_string(level) + "\r\n";
  ReplaceFile(fs_, path_, CryptBytes(std::move(plain), key_text_));
}

std::optional<SavedGame> SavedGameFile::Read() const {
  if (!IsRegularFile(fs_, path_)) return std::nullopt;
  auto content = ReadWholeFile(fs_, path_);
  if (!content) throw FileError(errno ? errno : EACCES, FileError::Operation::kRead, path_);
  const auto lines = SplitLines(CryptBytes(std::move(*content), key_text_));
  if (lines.size() < 2) return std::nullopt;
  const auto total = ParseInt32(lines[0]);
  const auto level = ParseInt32(lines[1]);
  if (!total || !level || *level < 2 || *level > 4) return std::nullopt;
  return SavedGame{*total, *level};
}

void SavedGameFile::Remove() { RemoveFile(fs_, path_); }

}  // namespace storage
