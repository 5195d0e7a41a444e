// What the advisor's ranking means to a player: why a column is good, in terms of the plain rules
// (what the card makes of the column, what it risks), and a finished game's moves measured
// against the advisor's, move by move.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/advisor.h"
#include "engine/level_play.h"

namespace engine {

// What the waiting card does to a column, for the words of a hint.
struct ColumnReason {
  enum class Kind : std::uint8_t {
    kMakes21,    // exactly 21 (a joker's too): emptied for points
    kFiveCards,  // five cards under 21: emptied for points
    kLocks,      // passes 21: locked, its cards paying at the level's end
    kSafe,       // stays open, and no card left can pass 21 on it
    kRisky,      // stays open, and some cards left would pass 21 on it
  };
  Kind kind = Kind::kSafe;
  int total = 0;              // the column's points after the card (open ones)
  std::int32_t points = 0;    // what the placement adds at once: its card and any bonus
  int cards = 0;              // the cards in the column after the card
  std::int32_t leftover = 0;  // a locked column's cards at the level's end
  int risk_percent = 0;       // kRisky: the chance, 1..100, that the next card dealt would
                              // pass 21 on it, as the game deals
};

// The reason of an open column (1..4) for the position's card.
ColumnReason ReasonFor(const Position& position, int column);

// One move of a game as it was played: what the player saw and the column chosen.
struct PlayedMove {
  Position position;
  int column = 0;
};

// A move whose column the advisor would not have chosen.
struct CostlyMove {
  int number = 0;  // 1.. in the game
  int level = 1;
  int kind = 0;
  int column = 0;   // placed
  int advised = 0;  // the advisor's
  double lost = 0;  // expected points lost by it, > 0
};

struct GameReview {
  int moves = 0;
  int matched = 0;  // moves in the advisor's column (or with a single column open)
  double total_lost = 0;
  std::vector<CostlyMove> costly;  // in the order played
};

// The moves measured against the advisor's ranking of each, with search_boards for each
// decision, shared out over up to threads threads (each with an advisor of its own, so the
// answer does not depend on the number). Empty once cancel is set.
GameReview ReviewGame(const std::vector<PlayedMove>& moves,
                      const std::atomic<bool>* cancel = nullptr,
                      std::int64_t search_boards = AdvisorOptions{}.search_boards, int threads = 4);

}  // namespace engine
