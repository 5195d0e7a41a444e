// The words for the current card, a column and a count.
#include "ui/spoken_texts.h"

#include <cstdlib>

#include "board/board.h"

namespace ui {

QString CurrentCardText(int kind) {
  static const char* const kRanks[] = {"двойка",   "тройка",  "четвёрка",  "пятёрка",
                                       "шестёрка", "семёрка", "восьмёрка", "девятка",
                                       "десятка",  "валет",   "дама",      "король"};
  QString text = QString::fromUtf8("Карта: ");
  if (kind >= board::kFirstCardKind && kind <= board::kKingKind) {
    return text + QString::fromUtf8(kRanks[kind - board::kFirstCardKind]) + ", " +
           QString::number(board::CardPoints(kind));
  }
  if (kind == board::kAceKind) return text + QString::fromUtf8("туз, 1 или 11");
  if (kind == board::kJokerKind) return text + QString::fromUtf8("джокер");
  return text + QString::fromUtf8("нет");
}

QString UnplayableColumnText(const engine::GameState& state, int column) {
  if (!state.game_active) return QString::fromUtf8("Нет игры: F2 — новая игра");
  if (column >= 1 && column <= board::kColumns && state.column_locked[column]) {
    return QString::fromUtf8("Столбец %1 закрыт").arg(column);
  }
  return {};
}

QString PausedKeyText() { return QString::fromUtf8("Пауза: P — продолжить"); }

QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

QString Counted(int count, const char* one, const char* few, const char* many) {
  const int tens = std::abs(count % 100), units = std::abs(count % 10);
  const char* word = (tens >= 11 && tens <= 14)   ? many
                     : units == 1                 ? one
                     : (units >= 2 && units <= 4) ? few
                                                  : many;
  return QString::number(count) + " " + QString::fromUtf8(word);
}

QString ColumnText(int column, const engine::ColumnState& state) {
  QString text = QString::fromUtf8("Столбец %1: ").arg(column);
  // A locked column's cards still count at the end of the level, so their number is told.
  if (state.locked) {
    return text + QString::fromUtf8("закрыт, перебор, ") +
           Counted(state.cards, "карта", "карты", "карт");
  }
  if (state.cards == 0 && state.points == 0) return text + QString::fromUtf8("пусто");
  text += Counted(state.points, "очко", "очка", "очков");
  // An ace counted as 11 falls back to 1 rather than bust: the same total plays differently.
  if (state.aces_as_eleven > 0) text += QString::fromUtf8(", туз за 11");
  // A joker in an empty column makes 21 of no cards, for the moment before it is emptied.
  if (state.cards == 0) return text;
  return text + ", " + Counted(state.cards, "карта", "карты", "карт");
}

}  // namespace ui
