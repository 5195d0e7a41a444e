// A GameLog for tests: every finished game the rules report, in order.
#pragma once

#include <ostream>
#include <vector>

#include "engine/game_log.h"

namespace engine::testing {

struct RecordingLog : GameLog {
  std::vector<storage::GameRecord> games;
  void GameEnded(const storage::GameRecord& game) override { games.push_back(game); }
};

}  // namespace engine::testing

namespace storage {

// A record as a test failure shows it.
inline void PrintTo(const GameRecord& game, std::ostream* out) {
  *out << "{ending " << static_cast<int>(game.ending) << ", levels " << game.first_level << ".."
       << game.last_level << ", total " << game.total << ", points";
  for (int level = 1; level <= kLevelCount; ++level) *out << " " << game.level_points[level];
  *out << ", seconds";
  for (int level = 1; level <= kLevelCount; ++level) {
    *out << " " << game.level_seconds_played[level];
  }
  *out << ", columns " << game.columns_by_21 << "/" << game.columns_by_five << "/"
       << game.columns_locked << ", jokers " << game.jokers << ", cards " << game.cards << "}";
}

}  // namespace storage
