// How a careful player chooses a column, for tests and benchmarks that play whole games.
#pragma once

#include <array>

#include "board/board.h"

struct ColumnLook {
  int total = 0;  // points, 0 for a locked column
  int cards = 0;
  bool locked = false;
};
using ColumnsLook = std::array<ColumnLook, board::kColumns + 1>;  // columns 1..4

// The column for a card of the kind (2 .. 15): one the card completes, else the fullest one it
// fits, else (all would bust) the first open column, else column 1.
inline int CarefulColumn(const ColumnsLook& columns, int kind) {
  const int points = board::CardPoints(kind);  // an ace counted low
  int best = 0;
  int best_total = -1;
  for (int c = 1; c <= board::kColumns; ++c) {
    const ColumnLook& column = columns[c];
    if (column.locked) continue;
    const int total = kind == board::kJokerKind ? 21 : column.total + points;
    if (total == 21 || (total < 21 && column.cards == 4)) return c;
    if (total < 21 && total > best_total) {
      best = c;
      best_total = total;
    }
  }
  for (int c = 1; best == 0 && c <= board::kColumns; ++c) {
    if (!columns[c].locked) best = c;
  }
  return best == 0 ? 1 : best;
}
