// The player's statistics: what one finished game was (GameRecord), and the figures of all the
// games counted so far, kept apart for each level time (Tally). Plain arithmetic; the file they
// are kept in is statistics_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "storage/level_time.h"

namespace storage {

// How a game ended, in the order the figures list them.
enum class Ending { kTimeUp, kAllLocked, kAllLevels, kCancelled };
inline constexpr int kEndings = 4;
inline constexpr int kLevelCount = 4;
// The totals of this many last games are kept, for the chart of the player's progress.
inline constexpr std::size_t kLastGamesKept = 50;

// Arrays indexed by the level, 1 .. 4 (index 0 unused).
template <typename T>
using ByLevel = std::array<T, kLevelCount + 1>;

// One finished game, as the rules saw it from its first card (or from the level a saved game
// was loaded at) to its end.
struct GameRecord {
  int level_time = kStandardLevelTime;  // the clock of each level (kNoTimeLimit: none): games of
                                        // another level time count apart
  Ending ending = Ending::kCancelled;
  int first_level = 1;                           // 1, or the level a loaded game began at
  int last_level = 1;                            // the level the game ended in
  std::int32_t total = 0;                        // the final total, the leftover bonus included
  ByLevel<std::int64_t> level_points{};          // points made within each level played
  ByLevel<std::int64_t> level_seconds_played{};  // seconds of each level's clock used
  std::int64_t columns_by_21 = 0;                // columns completed at exactly 21 (a joker's too)
  std::int64_t columns_by_five = 0;              // columns completed by five cards under 21
  std::int64_t columns_locked = 0;
  std::int64_t jokers = 0;  // jokers placed
  std::int64_t cards = 0;   // cards placed, jokers included
  // Hints shown to the player during the game: a game with any counts apart from those played
  // alone (not in the file of those).
  std::int64_t hints = 0;

  bool operator==(const GameRecord&) const = default;
  // Whether the record can be that of a game: an ending and levels in range, figures no game
  // could exceed, the points and seconds of the levels it played only.
  bool Possible() const;
};

// What the games of one level time came to.
struct Tally {
  struct Level {
    std::int64_t games = 0;        // games that played this level
    std::int64_t best_points = 0;  // the most points one game made within it; 0 when none
    std::int64_t seconds = 0;      // its clock's seconds used, over all games
    bool operator==(const Level&) const = default;
  };

  std::int64_t games = 0;
  std::array<std::int64_t, kEndings> endings{};  // games per Ending
  std::int32_t best_total = 0;                   // of all games; 0 when there are none
  std::int64_t best_when = 0;  // when the first game with the best total ended, in seconds since
                               // 1970 (UTC); 0 when there are none
  std::int64_t total_sum = 0;
  std::int64_t columns_by_21 = 0;
  std::int64_t columns_by_five = 0;
  std::int64_t columns_locked = 0;
  std::int64_t jokers = 0;
  std::int64_t cards = 0;
  ByLevel<Level> levels{};
  std::vector<std::int32_t> last_totals;  // of the last games, oldest first, at most kLastGamesKept

  bool operator==(const Tally&) const = default;

  // Counts a game that ended at when. False, counting nothing, for a record no game can make
  // (see GameRecord::Possible), or once kMostGames are counted.
  bool Add(const GameRecord& game, std::int64_t when);
  // The seconds of all levels' clocks used.
  std::int64_t seconds() const;
  // The average total, rounded half away from zero; 0 without games.
  std::int64_t AverageTotal() const;
  // Whether these figures can come from adding games of that level time one by one: what a file
  // may hold.
  bool Consistent(int level_time) const;
};

// More games than anyone plays; below it no sum of the figures can overflow.
inline constexpr std::int64_t kMostGames = std::int64_t{1} << 31;

// Whether a tally may be kept for that level time.
bool KnownLevelTime(std::int64_t level_time);
// The most seconds one level of that level time can use.
std::int64_t MostSecondsOfLevel(int level_time);

// The tallies of every level time played, by the level's seconds.
struct Statistics {
  std::map<int, Tally> by_level_time;

  bool operator==(const Statistics&) const = default;

  // Counts the game in the tally of its level time (see Tally::Add).
  bool Add(const GameRecord& game, std::int64_t when);
  // The tally of a level time; an empty one when no game of it was counted.
  const Tally& Of(int level_time) const;
};

}  // namespace storage
