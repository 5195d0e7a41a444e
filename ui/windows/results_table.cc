// The results table's view.
#include "ui/windows/results_table.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTimer>

namespace ui {

ResultsTable::ResultsTable(QWidget* parent) : QTableView(parent) {
  // Tab leaves the table rather than moving from cell to cell.
  setTabKeyNavigation(false);
}

void ResultsTable::TellCurrentCell() {
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  if (table == nullptr || table->tableInterface() == nullptr) return;
  QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
  if (cell == nullptr) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(table->indexOfChild(cell));
  QAccessible::updateAccessibility(&event);
}

void ResultsTable::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (currentIndex().isValid()) scrollTo(currentIndex());
  // After the table's own focus event has gone out.
  QTimer::singleShot(0, this, &ResultsTable::TellCurrentCell);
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
