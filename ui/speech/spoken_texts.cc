// The words for the current card, a column, a key that did nothing and a menu caption.
#include "ui/speech/spoken_texts.h"

#include <QCoreApplication>

#include "board/board.h"
#include "ui/language/counts.h"

namespace ui {

namespace {

// The context of these texts for the translators.
class SpokenTexts {
  Q_DECLARE_TR_FUNCTIONS(ui::SpokenTexts)
};

const CountTexts kCards{"ui::SpokenTexts", QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n карта"),
                        QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n карты"),
                        QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n карт")};

}  // namespace

QString CurrentCardText(int kind) {
  //: A card's name, the %1 of «Карта: %1, %2»: lower case.
  static const char* const kRanks[] = {QT_TRANSLATE_NOOP("ui::SpokenTexts", "двойка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "тройка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "четвёрка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "пятёрка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "шестёрка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "семёрка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "восьмёрка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "девятка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "десятка"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "валет"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "дама"),
                                       //: A card's name, the %1 of «Карта: %1, %2»: lower case.
                                       QT_TRANSLATE_NOOP("ui::SpokenTexts", "король")};
  if (kind >= board::kFirstCardKind && kind <= board::kKingKind) {
    //: The current card: %1 is its name (lower case, from the list of names), %2 its points.
    return SpokenTexts::tr("Карта: %1, %2")
        .arg(SpokenTexts::tr(kRanks[kind - board::kFirstCardKind]),
             QString::number(board::CardPoints(kind)));
  }
  if (kind == board::kAceKind) return SpokenTexts::tr("Карта: туз, 1 или 11");
  if (kind == board::kJokerKind) return SpokenTexts::tr("Карта: джокер");
  return SpokenTexts::tr("Карта: нет");
}

QString RefusalText(engine::Refusal refusal, int column) {
  switch (refusal) {
    case engine::Refusal::kNoGame:
      return SpokenTexts::tr("Нет игры: F2 — новая игра");
    case engine::Refusal::kColumnLocked:
      //: Said when a key tries a locked column: %1 is its number.
      return SpokenTexts::tr("Столбец %1 закрыт").arg(column);
    case engine::Refusal::kWaiting:
      // Short, and said at once: the completed column's own line comes when the wait is over.
      return SpokenTexts::tr("Подождите");
    default:
      return {};
  }
}

QString PausedKeyText() { return SpokenTexts::tr("Пауза: P — продолжить"); }

QString NothingToPauseText(bool game_under_way) {
  if (!game_under_way) return RefusalText(engine::Refusal::kNoGame, 0);
  return SpokenTexts::tr("Время стоит: пауза не нужна");
}

QString HintText(int column, const engine::ColumnReason& reason) {
  using Kind = engine::ColumnReason::Kind;
  QString why;
  switch (reason.kind) {
    case Kind::kMakes21:
      why = SpokenTexts::tr("станет 21, +%1").arg(reason.points);
      break;
    case Kind::kFiveCards:
      why = SpokenTexts::tr("пять карт, +%1").arg(reason.points);
      break;
    case Kind::kLocks:
      why = SpokenTexts::tr("закроется: %1, +%2 в конце уровня")
                .arg(Counted(reason.cards, kCards))
                .arg(reason.leftover);
      break;
    case Kind::kSafe:
      why = SpokenTexts::tr("станет %1, без риска").arg(reason.total);
      break;
    case Kind::kRisky:
      why = SpokenTexts::tr("станет %1, риск перебора %2 %")
                .arg(reason.total)
                .arg(reason.risk_percent);
      break;
  }
  return SpokenTexts::tr("Подсказка: столбец %1, %2").arg(column).arg(why);
}

QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

QString ColumnText(int column, const engine::Column& state) {
  const QString number = QString::number(column);
  // A locked column's cards still count at the end of the level, so their number is told.
  if (state.locked) {
    //: A locked column: %1 is its number, %2 how many cards it holds ("3 cards").
    return SpokenTexts::tr("Столбец %1: закрыт, перебор, %2")
        .arg(number, Counted(state.cards, kCards));
  }
  if (state.cards == 0 && state.total == 0) return SpokenTexts::tr("Столбец %1: пусто").arg(number);
  QString text = CountedPoints(state.total);
  // An ace counted as 11 falls back to 1 rather than bust: the same total plays differently.
  //: %1 is a column's points ("16 points"); an ace in it counts 11 for now.
  if (state.aces_as_eleven > 0) text = SpokenTexts::tr("%1, туз за 11").arg(text);
  // A joker in an empty column makes 21 of no cards, for the moment before it is emptied.
  if (state.cards > 0) text += ", " + Counted(state.cards, kCards);
  //: %1 is the column's number, %2 its points and cards ("16 points, 2 cards").
  return SpokenTexts::tr("Столбец %1: %2").arg(number, text);
}

}  // namespace ui
