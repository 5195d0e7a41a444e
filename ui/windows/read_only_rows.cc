// A table of text that is only read.
#include "ui/windows/read_only_rows.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace ui {

namespace {

// On the focus coming in: the current cell shown and, once the table's own focus event has gone
// out, told.
class CellOnFocus : public QObject {
 public:
  // The table is the filter's parent as well as its target, so the filter is deleted with it and
  // the reference cannot outlive the table.
  explicit CellOnFocus(QTableView& table) : QObject(&table), table_(table) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (table_.currentIndex().isValid()) table_.scrollTo(table_.currentIndex());
      // A filter sees the event before the table does, so the telling waits for the event loop;
      // with this as context, the call is dropped if the table is destroyed first.
      QTimer::singleShot(0, this, [this] { TellCurrentCell(table_); });
    }
    return false;
  }

 private:
  QTableView& table_;
};

}  // namespace

void MakeReadOnlyRows(QTableView& table) {
  table.verticalHeader()->hide();
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setTabKeyNavigation(false);
  table.setFocusPolicy(Qt::StrongFocus);
  table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Each call installs another filter, so a table set up twice would have its cell told twice per
  // focus.
  table.installEventFilter(new CellOnFocus(table));
}

void TellCurrentCell(QTableView& table) {
  const QModelIndex current = table.currentIndex();
  // Checked here because focus may have moved on before the delayed call runs.
  if (!table.hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&table);
  if (face == nullptr || face->tableInterface() == nullptr) return;
  QAccessibleInterface* cell = face->tableInterface()->cellAt(current.row(), current.column());
  if (cell == nullptr) return;
  QAccessibleEvent event(&table, QAccessible::Focus);
  // The event names the table; the child index narrows it to the cell.
  event.setChild(face->indexOfChild(cell));
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
