// What a screen reader player is told after each command, put together from what the rules told
// the board during it: the column played and how it ended (counted, completed, locked), the
// next card, the level on a new board (and its score, for a loaded game), the clock when it runs
// short. A box that ends a level or the game comes after the move that led to it is told; the
// command then says nothing more of the board it left: the box has been read.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "engine/board_view.h"

namespace ui {

class MoveNarration {
  Q_DECLARE_TR_FUNCTIONS(ui::MoveNarration)

 public:
  // A command starts: what was collected before is dropped.
  void Begin();
  void ColumnChanged(int column, const engine::ColumnState& state);
  void CardChanged(int kind);
  void CaptionChanged(const QString& caption);
  void ScoreChanged(const QString& score);
  void TimeLeftChanged(const QString& time_left);
  // The new board is a loaded game's: its score is told with its level.
  void TellScore() { tell_score_ = true; }
  // A box is about to show: what to say first, the move that led to it, empty for nothing.
  QString BoxShown();
  // The command is over: what to say, empty for nothing.
  QString End();

 private:
  // Each column that changed, once, as it ended up, in the order they first changed; completed
  // is set when one was emptied after it filled.
  QStringList ColumnsPlayed(bool& completed) const;

  std::vector<std::pair<int, engine::ColumnState>> columns_;  // in the order they changed
  std::optional<int> card_;
  std::optional<QString> caption_;
  QString score_;
  QString time_warning_;
  bool box_shown_ = false;
  bool tell_score_ = false;
};

}  // namespace ui
