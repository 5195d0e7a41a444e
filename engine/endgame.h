// The exact value of the end of a level: expectimax over every card still to come, each kind with
// a copy left equally likely next (as the game deals), the best column taken for each card.
// Works out each position once (a table of the positions met), so a level's last ten cards or
// so take a fraction of a second; it gives up past a limit of positions, so it can be asked of
// any position and stays bounded.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/level_play.h"
#include "engine/rules.h"

namespace engine {

class EndgameSolver {
 public:
  // following: what the level's end brings beyond the level's own points while the game goes
  // on (the following levels), lost when the fourth column locks. position_limit: the most
  // positions it works out before it gives up; the table keeps them between calls. deal: how
  // the cards to come are drawn.
  EndgameSolver(double following, std::int64_t position_limit, Deal deal = Deal::kByKind);

  // For each open column, the points expected from placing the waiting card there and playing
  // the rest of the level best, to the end of the game: the cards' points and bonuses, the
  // leftover bonus of every card on the board at the level's end (those lying now included) and
  // following unless all four columns lock. Locked columns have none (nullopt). The whole
  // answer is nullopt when the limit was reached or cancel was set.
  std::optional<ByColumn<std::optional<double>>> ColumnValues(
      const Position& position, const std::atomic<bool>* cancel = nullptr);

  double following() const { return following_; }
  Deal deal() const { return deal_; }
  // How many positions the table holds.
  std::int64_t positions() const { return used_; }
  // Forgets every position worked out (the limit counts afresh).
  void Clear();
  // Whether the position's whole end is already worked out in the table: the board before its
  // waiting card was, so that ColumnValues answers it from the table alone, exactly as afresh.
  bool Knows(const Position& position);

 private:
  struct Entry {
    std::uint64_t left = 0;  // the cards left, three bits a kind
    std::uint32_t board = 0;
    std::uint32_t generation = 0;  // the entry is of the table's generation, else empty
    double value = 0;
  };
  // The expected points from the open columns on, before the next card is dealt.
  double Value(const ByColumn<Column>& columns, int locked, ByKind<std::uint8_t>& left);
  double Placed(const ByColumn<Column>& columns, int locked, int kind, int c,
                ByKind<std::uint8_t>& left);
  Entry* Find(std::uint64_t left, std::uint32_t board);

  double following_;
  std::int64_t limit_;
  Deal deal_;
  std::int64_t used_ = 0;
  bool given_up_ = false;
  const std::atomic<bool>* cancel_ = nullptr;
  std::uint32_t generation_ = 1;
  std::vector<Entry> table_;
};

}  // namespace engine
