// A table of text that is only read, as the results and the statistics show theirs.
#pragma once

class QTableView;

namespace ui {

// Makes table read only by rows: nothing edited, whole rows selected, one at a time, reached by
// Tab and left by it (the arrows move inside), no row numbers and no horizontal scroll bar. When
// it gets the focus, a screen reader hears its current row (TellCurrentCell).
void MakeReadOnlyRows(QTableView& table);

// Tells a screen reader of the table's current cell, as if the focus had just come to it;
// nothing when the table does not have the focus. The toolkit tells of the cell before the
// table itself as the focus comes in, and a screen reader keeps only the last of the two: the
// cell is told again once the table has the focus.
void TellCurrentCell(QTableView& table);

}  // namespace ui
