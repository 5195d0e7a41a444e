// The saved game "save.21": the total and the level to play next, two lines ended by CR LF,
// enciphered as a whole. Beside it, "save-help.21" says what help the saved game had (the hints
// shown, whether the demonstration placed a card), so that a loaded game keeps it; the two lines of
// "save.21" stay all that other programs and older versions read.
//
//   vimbo21 save-help 1
//   total 12000          (the total and the level of the save it belongs to)
//   level 2
//   hints 3
//   demonstrated 0       (1: the demonstration placed a card)
//
// CR LF lines, enciphered as a whole with the same key as the save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_system.h"
#include "storage/stored_file.h"

namespace storage {

inline constexpr std::string_view kSavedGameFileName = "save.21";
inline constexpr std::string_view kSavedHelpFileName = "save-help.21";

// Larger than any help file FormatSavedHelp writes: no more of a file is read.
inline constexpr std::size_t kMostSavedHelpBytes = 256;

// The help a game had until it was saved: a game with any is not offered to the results
// table.
struct GameHelp {
  std::int64_t hints = 0;     // 0 or more
  bool demonstrated = false;  // the demonstration placed a card
  bool any() const { return hints > 0 || demonstrated; }
  bool operator==(const GameHelp&) const = default;
};

struct SavedGame {
  SavedGame() = default;
  SavedGame(std::int32_t total, int level, GameHelp help = {})
      : total(total), level(level), help(help) {}

  std::int32_t total = 0;
  int level = 0;  // 2, 3 or 4
  GameHelp help;  // none unless the help file beside the save belongs to it
  bool operator==(const SavedGame&) const = default;
};

class SavedGameFile {
 public:
  // folder: where the file lives (created on the first write when it is missing).
  SavedGameFile(std::string folder, std::string key_text, FileSystem& fs = FileSystem::Default());

  const std::string& path() const { return file_.path(); }

  // Replaces any earlier saved game, atomically and under the file's lock, and its help file
  // with that of this one: written first when the game had help (so that a save that then
  // fails leaves a help file that belongs to no save), removed after the save when it had none.
  // Throws FileError, leaving the old file as it was; a help file that cannot be removed once the
  // save is written fails nothing (it belongs to no save) and is only logged on stderr.
  void Write(std::int32_t total, int level, const GameHelp& help = {});

  // The saved game, or nullopt when there is none or the file does not hold a valid one (line 1
  // a signed 32-bit decimal integer, line 2 exactly 2, 3 or 4, nothing else on either line).
  // Its help comes from the help file when that holds exactly what FormatSavedHelp writes for
  // this very total and level; any other help file (damaged, or of another save) is ignored.
  // Never writes the files. Throws FileError when anything else than a regular file is at
  // either name or one cannot be read.
  std::optional<SavedGame> Read() const;

  // Deletes the file under its lock (through a link, its target), then its help file if any
  // (which, failing, fails nothing and is logged). Throws FileError when there is no saved game
  // or its deletion fails.
  void Remove();

 private:
  // Deletes the help file if there is one; a failure is only logged.
  void RemoveHelp();

  StoredFile file_;
  StoredFile help_file_;
  std::string key_text_;
};

// The saved game in deciphered text, or nullopt when it does not hold a valid one (see Read).
// Its help is none.
std::optional<SavedGame> ParseSavedGame(std::string_view plain);

// The deciphered help file of the saved game given (its total, level and help), and the saved
// game a deciphered help file describes, or nullopt unless the text is exactly what
// FormatSavedHelp writes for a level 2 .. 4 and hints 0 or more.
std::string FormatSavedHelp(const SavedGame& saved);
std::optional<SavedGame> ParseSavedHelp(std::string_view plain);

}  // namespace storage
