// A column of the board as one item: it takes the keyboard focus and draws a focus mark; Enter,
// Space and its accessible default action place the current card in it (activated()), as a
// push button's would. It lies over the column's card slots and lets every click through to them.
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

class KeyPresses;

class ColumnItem : public QWidget {
  Q_OBJECT

 public:
  // presses: tells a new press of Enter or Space from a held key's repeat; not owned.
  ColumnItem(int column, KeyPresses& presses, QWidget* parent);
  int column() const { return column_; }
  // The advisor's mark over the column: a frame in the skin's colours (outline, then line), or
  // none.
  void ShowHint(bool shown, const QColor& outline, const QColor& line);
  bool hint_shown() const { return hint_shown_; }

 signals:
  void activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int column_;
  KeyPresses& presses_;
  bool hint_shown_ = false;
  QColor hint_outline_;
  QColor hint_line_;
};

}  // namespace ui
