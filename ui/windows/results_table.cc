// The results table's view.
#include "ui/windows/results_table.h"

#include <QKeyEvent>

namespace ui {

ResultsTable::ResultsTable(QWidget* parent) : QTableView(parent) {
  // Tab leaves the table rather than moving from cell to cell.
  setTabKeyNavigation(false);
}

void ResultsTable::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat() && currentIndex().isValid()) {
      emit sortRequested(currentIndex().column());
    }
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace ui
