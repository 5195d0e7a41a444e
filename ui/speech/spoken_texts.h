// The board's values in words, as a screen reader says them: the current card, a column's state,
// why a key did nothing, a menu's caption.
#pragma once

#include <QString>

#include "engine/advice.h"
#include "engine/outcome.h"

namespace ui {

// "Карта: дама, 10", "Карта: туз, 1 или 11", "Карта: джокер"; "Карта: нет" for kind 0.
QString CurrentCardText(int kind);
// "Столбец 1: 16 очков, 2 карты", "Столбец 1: 16 очков, туз за 11, 2 карты",
// "Столбец 3: закрыт, перебор, 3 карты", "Столбец 2: пусто".
QString ColumnText(int column, const engine::Column& state);
// Why a key of column 1..4 placed nothing, as the rules refused it: "Нет игры: F2 — новая игра",
// "Столбец 2 закрыт", "Подождите" (a completed column's wait); empty when nothing need be said.
QString RefusalText(engine::Refusal refusal, int column);
// A key that places a card, or Tab, during a pause: "Пауза: P — продолжить".
QString PausedKeyText();
// P when no clock runs: no game ("Нет игры: F2 — новая игра"), or a game whose clock stands (before
// its first move).
QString NothingToPauseText(bool game_under_way);
// The advisor's column and why, in short: "Подсказка: столбец 2, станет 21, +250",
// "Подсказка: столбец 1, станет 9, без риска", "Подсказка: столбец 3, станет 17, риск перебора
// 60 %", "Подсказка: столбец 4, закроется: 5 карт, +1000 в конце уровня".
QString HintText(int column, const engine::ColumnReason& reason);
// A menu caption as it shows: without its access key, a doubled "&" as one ("За&грузить" ->
// "Загрузить", "Чёрный && белый" -> "Чёрный & белый").
QString ShownCaption(const QString& caption);

}  // namespace ui
