// A table of text that is only read, as the results and the statistics show theirs.
#pragma once

class QTableView;

namespace ui {

// Makes table read only by rows: nothing edited, whole rows selected, one at a time, reached by
// Tab and left by it (the arrows move inside), no row numbers and no horizontal scroll bar.
void MakeReadOnlyRows(QTableView& table);

}  // namespace ui
