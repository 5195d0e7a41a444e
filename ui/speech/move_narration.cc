// The words said after each command.
#include "ui/speech/move_narration.h"

#include <QStringList>

#include "board/board.h"
#include "engine/board_view.h"
#include "storage/level_time.h"
#include "ui/language/counts.h"
#include "ui/speech/spoken_texts.h"

namespace ui {

namespace {

// The seconds left at which the time is told, and how.
QString TimeWarning(const engine::Outcome& outcome) {
  if (!outcome.ticked || outcome.level_time == storage::kNoTimeLimit) return {};
  switch (outcome.clock_seconds) {
    case 60:
      return MoveNarration::tr("Осталась минута");
    case 30:
      return MoveNarration::tr("Осталось 30 секунд");
    case 10:
      return MoveNarration::tr("Осталось 10 секунд");
    default:
      return {};
  }
}

// "Vimbo 21. Уровень сложности: Простой (32 карты)" is said without the program's name.
QString LevelText(const QString& caption) {
  const qsizetype dot = caption.indexOf(QLatin1String(". "));
  return dot < 0 ? caption : caption.mid(dot + 2);
}

// The column played, as it came out: a completed one as it filled, before it was emptied.
QString ColumnPlayed(const engine::Outcome& outcome) {
  const engine::Placement& placement = outcome.placement;
  if (placement.completed()) {
    //: Said when a column is completed: %1 is the column as it stood, "Столбец %1: %2" («Column 2:
    //: 21 points, 3 cards»).
    return MoveNarration::tr("%1, собран").arg(ColumnText(outcome.column, placement.filled));
  }
  return ColumnText(outcome.column, placement.after);
}

//: %1: the total score.
QString TotalText(std::int32_t total) { return MoveNarration::tr("Счёт: %1").arg(total); }
QString TotalText(const engine::Outcome& outcome) { return TotalText(outcome.total); }

// "Vimbo 21. Уровень сложности: Средний (45 карт)": "Средний (45 карт)".
QString LevelName(const QString& caption) {
  const qsizetype colon = caption.lastIndexOf(QLatin1String(": "));
  return colon < 0 ? LevelText(caption) : caption.mid(colon + 2);
}

// "Уровень 2 из 4: Средний (45 карт)".
QString NumberedLevel(int level, const QString& caption) {
  //: %1 is the level's number, %2 the number of levels, %3 the level's name and deck as the
  //: window's caption gives them ("Easy (32 cards)").
  return MoveNarration::tr("Уровень %1 из %2: %3")
      .arg(level)
      .arg(engine::kLevels)
      .arg(LevelName(caption));
}

const CountTexts kMinutes{"ui::MoveNarration",
                          QT_TRANSLATE_N_NOOP("ui::MoveNarration", "%n минута"),
                          QT_TRANSLATE_N_NOOP("ui::MoveNarration", "%n минуты"),
                          QT_TRANSLATE_N_NOOP("ui::MoveNarration", "%n минут")};

}  // namespace

QString MoveNarration::Loaded(const engine::Outcome& outcome, const QString& caption,
                              int level_time, int chosen_level_time) {
  //: Said as a saved game has been loaded, before its level, score and card.
  QStringList parts{tr("Загружено"), NumberedLevel(outcome.level, caption), TotalText(outcome)};
  if (outcome.dealt != 0) parts << CurrentCardText(outcome.dealt);
  if (level_time != chosen_level_time) {
    parts << (level_time == storage::kNoTimeLimit
                  ? tr("Время уровня: без ограничения")
                  //: %1: the loaded level's time in minutes ("3 минуты"), said when the player
                  //: chose another for new games.
                  : tr("Время уровня: %1").arg(Counted(level_time / 60, kMinutes)));
  }
  return parts.join(QLatin1String(". "));
}

QString MoveNarration::Standing(const engine::Standing& standing, const QString& caption) {
  if (!standing.active) return RefusalText(engine::Refusal::kNoGame, 0);
  QStringList parts;
  parts << NumberedLevel(standing.level, caption);
  if (standing.current_kind != 0) parts << CurrentCardText(standing.current_kind);
  //: %1: the cards left in the level, the current one included.
  parts << TotalText(standing.total) << tr("В колоде: %1").arg(standing.cards_left);
  const QString clock =
      QString::fromStdString(engine::ClockText(standing.clock_seconds, standing.level_time));
  if (standing.level_time == storage::kNoTimeLimit) {
    //: %1 is a clock, "1:05": the time played in a level without a time limit.
    parts << tr("Сыграно %1").arg(clock);
  } else {
    //: %1 is a clock, "1:05": the time left in the level.
    parts << tr("Осталось %1").arg(clock);
  }
  QStringList locked;
  for (int column = 1; column <= board::kColumns; ++column) {
    if (standing.locked[column]) locked << QString::number(column);
  }
  if (locked.size() == 1) parts << tr("Столбец %1 закрыт").arg(locked.front());
  //: %1 lists the locked columns' numbers, "1, 3".
  if (locked.size() > 1) parts << tr("Закрыты столбцы %1").arg(locked.join(QLatin1String(", ")));
  return parts.join(QLatin1String(". "));
}

QString MoveNarration::BeforeBox(const engine::Outcome& so_far) {
  // The box tells the total, so the score is left to it; a second box has nothing to add.
  if (so_far.box_shown || !so_far.placed()) return {};
  return ColumnPlayed(so_far);
}

QString MoveNarration::After(const engine::Outcome& outcome, const QString& caption) {
  QStringList parts;
  const bool dealt = outcome.dealt != 0;
  if (outcome.new_board) {
    // A new game, a loaded game, the next level: its level and its first card.
    if (dealt) {
      // After a box the window comes back, and a screen reader reads its caption, which names
      // the new level: the level is not said twice.
      if (!outcome.box_shown) parts << LevelText(caption);
      parts << CurrentCardText(outcome.dealt);
    }
  } else if (!outcome.box_shown) {
    // A completed column's bonus shows in the score.
    if (outcome.placed()) {
      parts << ColumnPlayed(outcome);
      if (outcome.placement.completed()) parts << TotalText(outcome);
    }
    if (dealt) parts << CurrentCardText(outcome.dealt);
    const QString warning = TimeWarning(outcome);
    if (!warning.isEmpty()) parts << warning;
  }
  // Once the name dialog has closed.
  if (outcome.result_entered) parts << tr("Записано в таблицу результатов");
  return parts.join(QLatin1String(". "));
}

}  // namespace ui
