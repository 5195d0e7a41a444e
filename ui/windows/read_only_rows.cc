// A table of text that is only read.
#include "ui/windows/read_only_rows.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

void MakeReadOnlyRows(QTableView& table) {
  table.verticalHeader()->hide();
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setTabKeyNavigation(false);
  table.setFocusPolicy(Qt::StrongFocus);
  table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace ui
