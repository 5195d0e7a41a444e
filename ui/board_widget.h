// The board: the client area's picture and text elements and the time bar, each at its place and
// in its stacking order (board/board.h), addressed by its element name.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

namespace ui {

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

 signals:
  // A click anywhere in the card slots of column 1..4.
  void columnClicked(int column);

 private:
  std::map<std::string, PictureElement*, std::less<>> pictures_;
  std::map<std::string, TextElement*, std::less<>> texts_;
  TimeBar* time_bar_ = nullptr;
};

}  // namespace ui
