// The advisor: for the card waiting, the open columns ranked by the points each is expected to
// bring by the end of the game. It sees what a player sees (the board, the card, the cards of
// the level still to come, counted from what was dealt, and the level), never the order of the
// cards to come. Near a level's end it works the expectation out exactly; before that it looks
// a few cards ahead (every kind that may come next, the best column for each), where what a
// board is worth, learned (engine/board_values.h), stands for the rest of the game. Its work is
// counted in boards weighed, not in time, so one position gives one answer on any machine; a
// flag set from another thread stops it. Nothing of it exists until one is made.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/level_play.h"

namespace engine {

class EndgameSolver;
class Lookahead;

struct ColumnValue {
  int column = 0;     // 1..4
  double points = 0;  // expected from the waiting card on, to the end of the game
};

struct AdvisorOptions {
  // Boards weighed, about, at most for one decision (a few milliseconds on one core): the
  // search goes as many cards deep as this allows, deepest at the most. The exact positions
  // worked out count against it.
  std::int64_t search_boards = 400'000;
  int deepest = 4;
  // Below the waiting card, a column whose board is worth this many points less than the best
  // column's is not looked at further: under half the time, for a few points at most.
  double prune_margin = 200;
  // Worked out exactly when the cards to place, the waiting one included, are this many or
  // fewer and the positions to work out stay within exact_positions (a few milliseconds). An
  // end worked out whole answers the rest of the level from its table.
  int exact_cards = 9;
  std::int64_t exact_positions = 8'000;
  // How the cards to come are drawn: as the game deals them, unless it plays elsewhere.
  Deal deal = Deal::kByKind;
};

// One advisor answers one question at a time (it keeps its table of exact positions between
// them); several threads want one each.
class Advisor {
 public:
  explicit Advisor(AdvisorOptions options = {});
  ~Advisor();
  Advisor(Advisor&&) noexcept;
  Advisor& operator=(Advisor&&) noexcept;

  // The open columns, best first. Empty when no column is open or cancel was set before the
  // answer was found. Deterministic: the same position and options give the same answer.
  std::vector<ColumnValue> Rank(const Position& position,
                                const std::atomic<bool>* cancel = nullptr);
  // The best column, or 0 when none is open.
  int Choose(const Position& position);

  const AdvisorOptions& options() const { return options_; }

 private:
  AdvisorOptions options_;
  std::unique_ptr<EndgameSolver> solver_;  // made when first wanted
  std::unique_ptr<Lookahead> lookahead_;   // made when first wanted
};

// The points the levels after level (1..4) are expected to bring while the game goes on, as
// measured of the advisor's own play; 0 after the last level. The board's learned worth was
// learned with these: learn it again when they change (bench/train_board_values).
double FollowingLevelsPoints(int level);

// The floor any advice must beat: a column the card completes, the highest of them; else one it
// does not pass 21 on, the lowest total of them; else the lowest total. 0 when none is open.
int GreedyColumn(const Position& position);

}  // namespace engine
