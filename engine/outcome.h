// What one command of the rules did, as a value: the window draws the board as the rules told
// it, and tells a screen reader, plays a sound or sets its clock from this, never by working the
// rules out again.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/rules.h"
#include "storage/statistics.h"

namespace engine {

// Why a command changed nothing.
enum class Refusal : std::uint8_t {
  kNone,
  kNoGame,        // no game under way: F2 starts one
  kColumnLocked,  // the column passed 21 this level
  kClockStopped,  // a game whose clock has stopped (a file error ended its level's end)
  kWaiting,       // a completed column is in view for its short wait
  kClockRunning,  // a saved game does not replace a game whose clock runs
};

struct Outcome {
  Refusal refusal = Refusal::kNone;

  // A card placed: its column (1..4, 0 when none was placed), its kind and what became of the
  // column.
  int column = 0;
  int kind = 0;
  Placement placement;
  bool placed() const { return column != 0; }
  // The completed column stays in view this many milliseconds, the clock standing still; the
  // window then calls Game::FinishWait, whose outcome is the whole move. 0: no wait.
  int wait_ms = 0;

  // The level's clock after a tick: the seconds it shows (left, or played when the level has
  // no time limit), and the level's time (storage::kNoTimeLimit: none).
  bool ticked = false;
  int clock_seconds = 0;
  int level_time = 0;

  // The bonus for the cards left on the board, added when the level or the game ended.
  std::int32_t leftover_bonus = 0;
  // The level's deck ran out below the last level: the game was saved and the next level began.
  bool level_finished = false;
  // The game ended, and how.
  std::optional<storage::Ending> game_over;
  // A name was entered in the results table.
  bool result_entered = false;

  // The board was laid anew: a new game, the next level, a loaded game, or the empty board after
  // a game's end; level is the board's level.
  bool new_board = false;
  bool loaded = false;  // a saved game replaced the board
  int level = 0;
  // The card dealt last and waiting to be placed; 0 when the command dealt none, or the deck or
  // the game ended after it.
  int dealt = 0;
  // The total at the end of the command.
  std::int32_t total = 0;
  // A box of the rules was shown during the command (it told the total).
  bool box_shown = false;
};

// The game as it stands, for a player who asks; reading it changes nothing.
struct Standing {
  bool active = false;  // a game is under way
  int level = 0;
  int current_kind = 0;  // the card waiting to be placed, 0 for none
  std::int32_t total = 0;
  int cards_left = 0;  // in the level's deck, as the board shows it
  // The level's clock: the seconds it shows (left, or played when the level has no time limit),
  // and the level's time (storage::kNoTimeLimit: none).
  int clock_seconds = 0;
  int level_time = 0;
  ByColumn<bool> locked{};
};

}  // namespace engine
