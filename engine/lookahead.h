// The advisor's search: the cards to come looked ahead at, what each next card does and the best
// column for it, down to a few cards ahead, where the board's learned worth (board_values.h)
// stands for the rest of the game. Cards that do alike on every column (the four ten-point
// kinds) are weighed as one, by how likely any of them comes next, and dealt as the one of them
// with the most copies left.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/board_values.h"
#include "engine/fast_board.h"
#include "engine/level_play.h"

namespace engine {

class Lookahead {
 public:
  Lookahead();
  ~Lookahead();
  // Begins a search of a level, what its boards are worth taken from values (the learned ones,
  // board_values::Learned, or those a trainer is learning): following is what the levels after
  // bring while the game goes on; below the first card, a column whose board's worth alone falls
  // more than margin points short of the best column's is not looked at further; cancel, when
  // set from another thread, stops it (cancelled() then, and the values are of no use). What an
  // earlier search met is forgotten.
  void Begin(const board_values::LearnedLevel& values, double following, Deal deal,
             double margin = 1e300, const std::atomic<bool>* cancel = nullptr);

  // The points expected from the board on (a card just placed), later cards to come, depth of
  // them looked at (0: the board's worth alone).
  double Expect(const fast::FastBoard& b, int later, int depth);

  // What placing kind into open column c adds now; b becomes the board after.
  static int Place(fast::FastBoard& b, int c, int kind);

  bool cancelled() const { return cancelled_; }

  // The kinds the next card may be of, as the search weighs them: the ten-point kinds as one.
  static int KindsWeighed(const ByKind<std::uint8_t>& left);
  // How many boards a search depth cards deep weighs, about, with columns open and kinds
  // weighed.
  static double Boards(int columns, int kinds, int depth);

 private:
  struct Next {
    int kind;
    double weight;
  };
  struct NextCards {
    std::array<Next, board::kJokerKind> cards;
    int count = 0;
    const Next* begin() const { return cards.data(); }
    const Next* end() const { return cards.data() + count; }
  };
  NextCards NextOf(const fast::FastBoard& b) const;
  double Worth(const fast::FastBoard& b, int later);
  // Expect one card deep: for every kind the next card may be, the best column and the board's
  // worth after it, each column's worth worked out from what the card changes.
  double ExpectLast(const fast::FastBoard& b, int later);

  // The one-card-deep expectations met in this search, by board and cards to come: the same
  // board is reached by the same cards placed in another order.
  struct Known {
    std::uint64_t left = 0;
    std::uint32_t board = 0;
    std::uint32_t generation = 0;  // of this search, else empty
    double value = 0;
  };
  static constexpr std::size_t kKnownSlots = 1 << 15;
  std::unique_ptr<Known[]> known_;  // made when first wanted
  std::uint32_t generation_ = 0;
  std::size_t stored_ = 0;

  board_values::LearnedLevel values_{};
  double following_ = 0;
  double margin_ = 1e300;
  Deal deal_ = Deal::kByKind;
  const std::atomic<bool>* cancel_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace engine
