// The words said after each command.
#include "ui/speech/move_narration.h"

#include <QStringList>

#include "storage/level_time.h"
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
    return MoveNarration::tr("%1, собран").arg(ColumnText(outcome.column, placement.filled));
  }
  return ColumnText(outcome.column, placement.after);
}

QString TotalText(const engine::Outcome& outcome) {
  return MoveNarration::tr("Счёт: %1").arg(outcome.total);
}

}  // namespace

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
      parts << LevelText(caption);
      if (outcome.loaded) parts << TotalText(outcome);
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
  return parts.join(QLatin1String(". "));
}

}  // namespace ui
