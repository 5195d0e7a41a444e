// What a screen reader player is told after each command, put together from what the rules told
// the board during it: the column played and how it ended (counted, completed, locked), the
// next card, the level on a new board, the clock when it runs short. A command that showed a
// box says nothing more of the board it left: the box has been read.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "engine/board_view.h"

namespace ui {

class MoveNarration {
 public:
  // A command starts: what was collected before is dropped.
  void Begin();
  void ColumnChanged(int column, const engine::ColumnState& state);
  void CardChanged(int kind);
  void CaptionChanged(const QString& caption);
  void ScoreChanged(const QString& score);
  void TimeLeftChanged(const QString& time_left);
  void BoxShown() { box_shown_ = true; }
  // The command is over: what to say, empty for nothing.
  QString End();

 private:
  std::vector<std::pair<int, engine::ColumnState>> columns_;  // in the order they changed
  std::optional<int> card_;
  std::optional<QString> caption_;
  QString score_;
  QString time_warning_;
  bool box_shown_ = false;
};

}  // namespace ui
