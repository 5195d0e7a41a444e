// Where the rules report each finished game: the seam between a game and the player's
// statistics.
#pragma once

#include "storage/statistics.h"

namespace engine {

class GameLog {
 public:
  virtual ~GameLog() = default;
  // Called once at the end of every game, however it ended (time up, four locked columns, the
  // fourth level's deck, "Закончить"), after the box that shows its total and before the name
  // dialog. A game replaced by a loaded one ends then, as ended by the player, when it placed a
  // card; a game abandoned for a new one has no end and is not reported. A loaded game is
  // reported from the level it was loaded at.
  virtual void GameEnded(const storage::GameRecord& game) = 0;
};

}  // namespace engine
