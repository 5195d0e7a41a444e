// The board: the client area's picture and text elements and the time bar, each at its place and
// in its stacking order (board/board.h), addressed by its element name.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_view.h"

namespace ui {

class Announcer;
class ColumnItem;
class PauseCover;
class PictureElement;
class TextElement;
class TimeBar;

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWidget(QWidget* parent);

  // The element of that name; std::invalid_argument for a name the board does not have.
  PictureElement& Picture(std::string_view name) const;
  TextElement& Text(std::string_view name) const;
  TimeBar& time_bar() const { return *time_bar_; }
  ColumnItem& column_item(int column) const { return *column_items_.at(column - 1); }
  PauseCover& pause_cover() const { return *pause_cover_; }
  Announcer& announcer() const { return *announcer_; }

  // What the current card is and what each column holds, for screen readers.
  void SetCurrentCard(int kind);
  void SetColumnState(int column, const engine::ColumnState& state);

 signals:
  // A click anywhere in the card slots of column 1..4.
  void columnClicked(int column);
  // Enter or Space on column 1..4, or a screen reader's press of it.
  void columnActivated(int column);

 private:
  std::map<std::string, PictureElement*, std::less<>> pictures_;
  std::map<std::string, TextElement*, std::less<>> texts_;
  TimeBar* time_bar_ = nullptr;
  std::vector<ColumnItem*> column_items_;
  PauseCover* pause_cover_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace ui
