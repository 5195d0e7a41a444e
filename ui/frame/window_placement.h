// Where a window of the program stands when it first shows.
#pragma once

class QSize;
class QWidget;

namespace ui {

// Moves window so that a window of size stands in the middle of the primary screen, never off
// its top-left corner. size is the window's own, or its frame's for a window whose frame counts.
void CentreOnScreen(QWidget& window, const QSize& size);

}  // namespace ui
