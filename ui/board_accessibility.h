// What a screen reader finds on the board: a Russian name for each element that carries its value,
// the columns as items that place the current card, the time bar as a progress value, and the
// 20 card slots, the marks and the background left out (the columns speak for them).
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// "Карта: дама, 10", "Карта: туз, 1 или 11", "Карта: джокер"; "Карта: нет" for kind 0.
QString CurrentCardText(int kind);
// "Столбец 1: 16 очков, 2 карты", "Столбец 3: закрыт, перебор", "Столбец 2: пусто".
QString ColumnText(int column, int points, int cards, bool locked);

// A column of the board as one item: it takes the keyboard focus and draws a focus mark, and its
// accessible default action places the current card in it (activated()). It lies over the
// column's card slots and lets every click through to them.
class ColumnItem : public QWidget {
  Q_OBJECT

 public:
  ColumnItem(int column, QWidget* parent);
  int column() const { return column_; }

 signals:
  void activated();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int column_;
};

// Installs the accessible interfaces of the board's elements; once per program, before the
// board is first queried.
void InstallBoardAccessibility();

}  // namespace ui
