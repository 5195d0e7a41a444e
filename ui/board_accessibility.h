// What a screen reader finds on the board: a Russian name for each element that carries its value,
// the columns as items that place the current card, the time bar as the time left, and the
// 20 card slots, the marks and the background left out (the columns speak for them).
#pragma once

#include <QString>
#include <QWidget>

#include "engine/board_view.h"

namespace ui {

// "Карта: дама, 10", "Карта: туз, 1 или 11", "Карта: джокер"; "Карта: нет" for kind 0.
QString CurrentCardText(int kind);
// "Столбец 1: 16 очков, 2 карты", "Столбец 1: 16 очков, туз за 11, 2 карты",
// "Столбец 3: закрыт, перебор, 3 карты", "Столбец 2: пусто".
QString ColumnText(int column, const engine::ColumnState& state);
// "1 карта", "2 карты", "5 карт": a count with its Russian plural.
QString Counted(int count, const char* one, const char* few, const char* many);

// A column of the board as one item: it takes the keyboard focus and draws a focus mark; Enter,
// Space and its accessible default action place the current card in it (activated()), as a
// push button's would. It lies over the column's card slots and lets every click through to them.
class ColumnItem : public QWidget {
  Q_OBJECT

 public:
  ColumnItem(int column, QWidget* parent);
  int column() const { return column_; }

 signals:
  void activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int column_;
};

// Installs the accessible interfaces of the board's elements; once per program, before the
// board is first queried.
void InstallBoardAccessibility();

}  // namespace ui
