// The tally of finished games.
#include "storage/statistics.h"

#include <algorithm>
#include <limits>

namespace storage {

namespace {

// Bounds no game comes near (a level deals at most 58 cards; 50 for each, 400 for a column, 200
// for each card left), so that a record or file beyond them is known to be wrong.
constexpr std::int64_t kMostCardsInGame = 256;
constexpr std::int64_t kMostPointsInLevel = std::int64_t{1} << 20;
constexpr std::int64_t kLatestWhen = std::int64_t{1} << 40;  // seconds since 1970

bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
  return value >= low && value <= high;
}

bool Played(const GameRecord& game, int level) {
  return level >= game.first_level && level <= game.last_level;
}

// Whether the figures of a level can come from that many games of the level time having played
// it: points is the most one game made in it (a game's own points, for one game), seconds those
// of its clock used by them all.
bool LevelFiguresPossible(std::int64_t games, std::int64_t points, std::int64_t seconds,
                          int level_time) {
  return InRange(points, 0, games == 0 ? 0 : kMostPointsInLevel) &&
         InRange(seconds, 0, games * MostSecondsOfLevel(level_time));
}

// Whether the cards and columns of a game, or of a tally, can come from that many games: no more
// cards than they deal, and jokers and columns each made of cards placed.
template <typename Figures>
bool CardFiguresPossible(std::int64_t games, const Figures& figures) {
  const std::int64_t cards = figures.cards;
  return InRange(cards, 0, games * kMostCardsInGame) && InRange(figures.jokers, 0, cards) &&
         InRange(figures.columns_locked, 0, cards) && InRange(figures.columns_by_21, 0, cards) &&
         InRange(figures.columns_by_five, 0, cards - figures.columns_by_21);
}

}  // namespace

bool KnownLevelTime(std::int64_t level_time) {
  return level_time == kNoTimeLimit || InRange(level_time, kShortestLevelTime, kLongestLevelTime);
}

std::int64_t MostSecondsOfLevel(int level_time) {
  return level_time == kNoTimeLimit ? kLongestUnlimitedLevel : level_time;
}

bool GameRecord::Possible() const {
  const int ending_index = static_cast<int>(ending);
  if (!KnownLevelTime(level_time) || !InRange(ending_index, 0, kEndings - 1) ||
      !InRange(first_level, 1, kLevelCount) || !InRange(last_level, first_level, kLevelCount) ||
      (ending == Ending::kAllLevels && last_level != kLevelCount)) {
    return false;
  }
  for (int level = 0; level <= kLevelCount; ++level) {
    const bool played = level >= 1 && Played(*this, level);
    if (!LevelFiguresPossible(played ? 1 : 0, level_points[level], level_seconds_played[level],
                              level_time)) {
      return false;
    }
  }
  return CardFiguresPossible(1, *this);
}

bool Tally::Add(const GameRecord& game, std::int64_t when) {
  if (!game.Possible() || games >= kMostGames) return false;
  ++games;
  ++endings[static_cast<std::size_t>(game.ending)];
  // The first game to reach the best total keeps it: a record is held until it is beaten.
  if (games == 1 || game.total > best_total) {
    best_total = game.total;
    best_when = std::clamp<std::int64_t>(when, 0, kLatestWhen);
  }
  total_sum += game.total;
  columns_by_21 += game.columns_by_21;
  columns_by_five += game.columns_by_five;
  columns_locked += game.columns_locked;
  jokers += game.jokers;
  cards += game.cards;
  for (int level = game.first_level; level <= game.last_level; ++level) {
    Level& figures = levels[static_cast<std::size_t>(level)];
    if (figures.games == 0 || game.level_points[level] > figures.best_points) {
      figures.best_points = game.level_points[level];
    }
    ++figures.games;
    figures.seconds += game.level_seconds_played[level];
  }
  last_totals.push_back(game.total);
  if (last_totals.size() > kLastGamesKept) last_totals.erase(last_totals.begin());
  return true;
}

std::int64_t Tally::seconds() const {
  std::int64_t sum = 0;
  for (const Level& level : levels) sum += level.seconds;
  return sum;
}

std::int64_t Tally::AverageTotal() const {
  if (games == 0) return 0;
  const std::int64_t whole = total_sum / games, rest = total_sum % games;
  if (2 * (rest < 0 ? -rest : rest) >= games) return whole + (total_sum < 0 ? -1 : 1);
  return whole;
}

bool Tally::Consistent(int level_time) const {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  if (!InRange(games, 0, kMostGames) || !KnownLevelTime(level_time)) {
    return false;
  }
  std::int64_t ended = 0;
  for (const std::int64_t count : endings) {
    if (!InRange(count, 0, games)) return false;
    ended += count;
  }
  if (ended != games) return false;
  if (last_totals.size() != std::min<std::size_t>(static_cast<std::size_t>(games), kLastGamesKept))
    return false;
  if (games == 0 && (best_total != 0 || best_when != 0)) return false;
  std::int64_t last_sum = 0;
  std::int32_t last_best = std::numeric_limits<std::int32_t>::min();
  for (const std::int32_t total : last_totals) {
    last_sum += total;
    last_best = std::max(last_best, total);
  }
  if (games > 0 && last_best > best_total) return false;
  // While every game's total is still among the last ones, they are the whole story.
  if (games > 0 && static_cast<std::size_t>(games) <= kLastGamesKept &&
      (total_sum != last_sum || best_total != last_best)) {
    return false;
  }
  // Every total lies between the lowest a total can be and the best one.
  if (!InRange(best_when, 0, kLatestWhen) ||
      !InRange(total_sum, games * kLowest, games * std::int64_t{best_total})) {
    return false;
  }
  if (!CardFiguresPossible(games, *this)) return false;
  // Each game played one level or more, at most all four; one that passed all levels played the
  // fourth.
  std::int64_t level_games = 0;
  for (int level = 0; level <= kLevelCount; ++level) {
    const Level& figures = levels[static_cast<std::size_t>(level)];
    if (!InRange(figures.games, 0, level == 0 ? 0 : games) ||
        !LevelFiguresPossible(figures.games, figures.best_points, figures.seconds, level_time)) {
      return false;
    }
    level_games += figures.games;
  }
  if (endings[static_cast<std::size_t>(Ending::kAllLevels)] > levels[kLevelCount].games) {
    return false;
  }
  return InRange(level_games, games, kLevelCount * games);
}

bool Statistics::Add(const GameRecord& game, std::int64_t when) {
  if (!game.Possible()) return false;
  return by_level_time[game.level_time].Add(game, when);
}

const Tally& Statistics::Of(int level_time) const {
  static const Tally kNone;
  const auto found = by_level_time.find(level_time);
  return found == by_level_time.end() ? kNone : found->second;
}

}  // namespace storage
