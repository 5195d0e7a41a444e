// The player's statistics kept in the file beside the results table: every finished game the
// rules report is counted there at once, and what goes wrong is told and never ends the game's
// end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/board_view.h"
#include "engine/game_log.h"
#include "storage/file_system.h"
#include "storage/statistics_file.h"

namespace engine {

class StatisticsLog : public GameLog {
 public:
  // Seconds since 1970 (UTC) now.
  using Clock = std::function<std::int64_t()>;

  // folder: where "statistics.21" lives (the folder of the results table). view shows the
  // boxes. Nothing is read until the first game ends or the file is asked for.
  StatisticsLog(std::string folder, BoardView& view,
                storage::FileSystem& fs = storage::FileSystem::Default(), Clock now = {});

  storage::StatisticsFile& file() { return file_; }

  // Counts the game in the file. A file kept aside is told in an information box; a file error
  // is shown in the error box of the stored files; either way the game's end goes on.
  void GameEnded(const storage::GameRecord& game) override;

 private:
  // The view's translation, for the texts of the stored files.
  board::Translator Translator() const;

  storage::StatisticsFile file_;
  BoardView& view_;
  Clock now_;
};

// What the player is told when the unreadable statistics file at path was kept aside as kept_as,
// in the language translate gives.
std::string SetAsideText(const std::string& path, const std::string& kept_as,
                         const board::Translator& translate = &board::AsWritten);

}  // namespace engine
