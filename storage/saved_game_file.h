// The saved game "save.21": the total and the level to play next, two lines ended by CR LF,
// enciphered as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_system.h"
#include "storage/stored_file.h"

namespace storage {

inline constexpr std::string_view kSavedGameFileName = "save.21";

struct SavedGame {
  std::int32_t total = 0;
  int level = 0;  // 2, 3 or 4
  bool operator==(const SavedGame&) const = default;
};

class SavedGameFile {
 public:
  // folder: where the file lives (created on the first write when it is missing).
  SavedGameFile(std::string folder, std::string key_text, FileSystem& fs = FileSystem::Default());

  const std::string& path() const { return file_.path(); }

  // Replaces any earlier saved game, atomically and under the file's lock. Throws FileError,
  // leaving the old file as it was.
  void Write(std::int32_t total, int level);

  // The saved game, or nullopt when there is none or the file does not hold a valid one (line 1
  // a signed 32-bit decimal integer, line 2 exactly 2, 3 or 4, nothing else on either line).
  // Never writes the file. Throws FileError when anything else than a regular file is there or it
  // cannot be read.
  std::optional<SavedGame> Read() const;

  // Deletes the file under its lock (through a link, its target). Throws FileError when there is
  // none or that fails.
  void Remove();

 private:
  StoredFile file_;
  std::string key_text_;
};

// The saved game in deciphered text, or nullopt when it does not hold a valid one (see Read).
std::optional<SavedGame> ParseSavedGame(std::string_view plain);

}  // namespace storage
