// The board as the advisor keeps it.
#include "engine/fast_board.h"

namespace engine::fast {

FastBoard FastBoardOf(const Position& position) {
  FastBoard b;
  for (int c = 1; c <= board::kColumns; ++c) {
    const Column& column = position.columns[c];
    b.locked[c] = column.locked;
    if (column.locked) {
      // The count is kept apart because kLockedCode cannot carry it: CardsOf(210) gives 0.
      b.locked_cards[c] = column.cards;
      b.code[c] = kLockedCode;
      ++b.locked_count;
    } else {
      b.code[c] = Code(column);
    }
  }
  b.left = position.left;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    // Must agree with left: a kind's bit is set only while a copy remains, as UnsafeKinds and
    // RiskOf read the bits alone.
    if (position.left[kind] > 0) b.kinds_left |= static_cast<std::uint16_t>(1u << kind);
  }
  return b;
}

}  // namespace engine::fast
