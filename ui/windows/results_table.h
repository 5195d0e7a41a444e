// The view of the results table. When it gets the focus, a screen reader hears its current row:
// the toolkit tells of the cell before the table itself, and a screen reader keeps only the last
// of the two, so the cell is told again once the table has the focus. Space sorts the rows by
// the current cell's column, as a click on the column's title does.
#pragma once

#include <QTableView>

namespace ui {

class ResultsTable : public QTableView {
  Q_OBJECT

 public:
  explicit ResultsTable(QWidget* parent);

  // Tells a screen reader of the current cell, as if the focus had just come to it; nothing
  // when the table does not have the focus.
  void TellCurrentCell();

 signals:
  void sortRequested(int column);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
