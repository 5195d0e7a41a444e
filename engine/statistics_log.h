// The player's statistics kept in the file beside the results table: every finished game the
// rules report is counted there at once, and what goes wrong is told and never ends the game's
// end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/board_view.h"
#include "engine/game_log.h"
#include "storage/file_system.h"
#include "storage/statistics_file.h"

namespace engine {

class StatisticsLog : public GameLog {
 public:
  // Seconds since 1970 (UTC) now.
  using WallTime = std::function<std::int64_t()>;

  // folder: where "statistics.21" lives (the folder of the results table). view shows the
  // boxes. Nothing is read until the first game ends or the file is asked for.
  StatisticsLog(std::string folder, BoardView& view,
                storage::FileSystem& fs = storage::FileSystem::Default(), WallTime now = {});
  // Writes the games still waiting (see GameEnded), waiting for the lock as long as storage does
  // (storage::kLockWaitMs): the program's exit is their last chance. The view may be gone by
  // then, so what fails is written on stderr.
  ~StatisticsLog() override;
  StatisticsLog(const StatisticsLog&) = delete;
  StatisticsLog& operator=(const StatisticsLog&) = delete;

  storage::StatisticsFile& file() { return file_; }
  // The games played with hints, counted apart (storage::kHintedFileName).
  storage::StatisticsFile& hinted_file() { return hinted_file_; }

  // Counts the game in the file, with the games still waiting, without waiting for the lock:
  // while another copy of the game holds it (stopped, say), the games wait in memory, the player
  // is told so in an information box, and they are written at the next game's end or at the
  // program's exit. A file kept aside, one of a newer version (once a run), and a game the file
  // cannot count are told in information boxes; a file error in the error box of the stored
  // files, with the keeping aside it came after, and the games are then lost; any other error
  // (no memory, say) in the error box, in the player's language. The game's end goes on. A game
  // with hints is counted so in hinted_file().
  void GameEnded(const storage::GameRecord& game) override;

  // The games not yet written, oldest first; those with hints apart.
  const std::vector<storage::StatisticsFile::DatedGame>& waiting() const { return waiting_; }
  const std::vector<storage::StatisticsFile::DatedGame>& hinted_waiting() const {
    return hinted_waiting_;
  }

 private:
  // The view's translation, for the texts of the stored files.
  board::Translator Translator() const;
  // Tells what an operation on the file found that the player must hear of.
  void Tell(storage::StatisticsFile& file, const storage::StatisticsFile::Outcome& outcome);

  storage::StatisticsFile file_;
  storage::StatisticsFile hinted_file_;
  std::vector<storage::StatisticsFile::DatedGame> hinted_waiting_;
  BoardView& view_;
  WallTime now_;
  std::vector<storage::StatisticsFile::DatedGame> waiting_;
  bool told_newer_version_ = false;
};

// What the player is told when the unreadable statistics file at path was kept aside as kept_as,
// in the language translate gives.
std::string SetAsideText(const std::string& path, const std::string& kept_as,
                         const board::Translator& translate = &board::AsWritten);

// What the player is told when the statistics file at path belongs to a newer version of the
// game, and this version counts in the file at own_path meanwhile.
std::string NewerVersionText(const std::string& path, const std::string& own_path,
                             const board::Translator& translate = &board::AsWritten);

}  // namespace engine
