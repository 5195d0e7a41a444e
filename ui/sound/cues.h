// The game's cues: each a short sound of its own, and the file the sound painter writes it to.
// Qt-free, shared by the painter (tools/make_sounds.cc), the player (sound_player.h) and the
// tests, which find each cue in a recording by its content.
#pragma once

#include <array>
#include <string>

namespace ui::sound {

enum class Cue {
  // Of a column, placed in stereo by it (1 left ... 4 right).
  kPlacedLow,   // a card counted, the column's total 11 or less
  kPlacedMid,   // ... 12 to 16
  kPlacedHigh,  // ... 17 to 20: near 21
  kMade21,
  kFiveCards,
  kLocked,
  kRefusedColumn,  // a key on a locked column
  // Of the board as a whole, in the middle.
  kNothing,    // a key that does nothing: the pause, no game, the completed column's wait
  kAllLocked,  // the fourth lock ends the game
  kLevelEnd,
  kGameEnd,
  kWarning60,
  kWarning30,
  kWarning10,
  kPause,
  kResume,
};

inline constexpr int kColumnCues = 7;  // the cues before kNothing
inline constexpr int kCueCount = 16;
inline constexpr int kColumns = 4;

inline constexpr std::array<const char*, kCueCount> kCueNames = {
    "placed_low", "placed_mid", "placed_high", "made21",    "five_cards", "locked",
    "refused",    "nothing",    "all_locked",  "level_end", "game_end",   "warning60",
    "warning30",  "warning10",  "pause",       "resume"};

constexpr bool OfColumn(Cue cue) { return static_cast<int>(cue) < kColumnCues; }

// The file's name in the sounds folder: "<name>_<column>.wav" for a column's cue (column 1..4),
// "<name>.wav" for the others.
inline std::string CueFileName(Cue cue, int column) {
  std::string name = kCueNames[static_cast<std::size_t>(cue)];
  if (OfColumn(cue)) name += "_" + std::to_string(column);
  return name + ".wav";
}

}  // namespace ui::sound
