// The view of the results table (read only by rows, its current row told as the focus comes in:
// MakeReadOnlyRows). Space sorts the rows by the current cell's column, as a click on the
// column's title does.
#pragma once

#include <QTableView>

namespace ui {

class ResultsTable : public QTableView {
  Q_OBJECT

 public:
  explicit ResultsTable(QWidget* parent);

 signals:
  void sortRequested(int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
