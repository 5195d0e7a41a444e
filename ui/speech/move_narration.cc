// The words said after each command.
#include "ui/speech/move_narration.h"

#include <QStringList>
#include <algorithm>

#include "ui/speech/spoken_texts.h"

namespace ui {

namespace {

// The clock's texts at which the time left is told, and how.
QString TimeWarning(const QString& time_left) {
  if (time_left == QLatin1String("1:00")) return MoveNarration::tr("Осталась минута");
  if (time_left == QLatin1String("0:30")) return MoveNarration::tr("Осталось 30 секунд");
  if (time_left == QLatin1String("0:10")) return MoveNarration::tr("Осталось 10 секунд");
  return {};
}

// "Vimbo 21. Уровень сложности: Простой (32 карты)" is said without the program's name.
QString LevelText(const QString& caption) {
  const qsizetype dot = caption.indexOf(QLatin1String(". "));
  return dot < 0 ? caption : caption.mid(dot + 2);
}

}  // namespace

void MoveNarration::Begin() { *this = MoveNarration(); }

void MoveNarration::ColumnChanged(int column, const engine::ColumnState& state) {
  columns_.emplace_back(column, state);
}

void MoveNarration::CardChanged(int kind) { card_ = kind; }

void MoveNarration::CaptionChanged(const QString& caption) { caption_ = caption; }

void MoveNarration::ScoreChanged(const QString& score) { score_ = score; }

void MoveNarration::TimeLeftChanged(const QString& time_left) {
  time_warning_ = TimeWarning(time_left);
}

QStringList MoveNarration::ColumnsPlayed(bool& completed) const {
  std::vector<int> order;
  for (const auto& [column, state] : columns_) {
    if (std::find(order.begin(), order.end(), column) == order.end()) order.push_back(column);
  }
  QStringList parts;
  for (const int column : order) {
    std::optional<engine::ColumnState> filled, last;
    for (const auto& [c, state] : columns_) {
      if (c != column) continue;
      if (state.cards > 0 || state.points > 0 || state.locked) filled = state;
      last = state;
    }
    if (filled && !last->locked && last->cards == 0) {
      parts << tr("%1, собран").arg(ColumnText(column, *filled));
      completed = true;
    } else {
      parts << ColumnText(column, *last);
    }
  }
  return parts;
}

QString MoveNarration::BoxShown() {
  // The box tells the total, so the score is left to it; a second box has nothing to add.
  bool completed = false;
  const QString told = box_shown_ ? QString() : ColumnsPlayed(completed).join(QLatin1String(". "));
  box_shown_ = true;
  return told;
}

QString MoveNarration::End() {
  QStringList parts;
  const bool dealt = card_.has_value() && *card_ != 0;
  if (caption_) {
    // A new board (a new game, a loaded game, the next level): its level and its first card.
    if (dealt) {
      parts << LevelText(*caption_);
      if (tell_score_ && !score_.isEmpty()) parts << tr("Счёт: %1").arg(score_);
      parts << CurrentCardText(*card_);
    }
  } else if (!box_shown_) {
    // A column emptied after it filled was completed, and the bonus shows in the score.
    bool completed = false;
    parts << ColumnsPlayed(completed);
    if (completed && !score_.isEmpty()) parts << tr("Счёт: %1").arg(score_);
    if (dealt) parts << CurrentCardText(*card_);
    if (!time_warning_.isEmpty()) parts << time_warning_;
  }
  Begin();
  return parts.join(QLatin1String(". "));
}

}  // namespace ui
