// The board's values in words, as a screen reader says them: the current card and a column's
// state; and a count with its Russian plural, which the results window shows too.
#pragma once

#include <QString>

#include "engine/board_view.h"

namespace ui {

// "Карта: дама, 10", "Карта: туз, 1 или 11", "Карта: джокер"; "Карта: нет" for kind 0.
QString CurrentCardText(int kind);
// "Столбец 1: 16 очков, 2 карты", "Столбец 1: 16 очков, туз за 11, 2 карты",
// "Столбец 3: закрыт, перебор, 3 карты", "Столбец 2: пусто".
QString ColumnText(int column, const engine::ColumnState& state);
// "1 карта", "2 карты", "5 карт": a count with its Russian plural.
QString Counted(int count, const char* one, const char* few, const char* many);

}  // namespace ui
