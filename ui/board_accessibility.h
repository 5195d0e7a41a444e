// What a screen reader finds on the board: a Russian name for each element that carries its value,
// the columns as items that place the current card, the time bar as the time left, a notification
// for what each move changed, and the 20 card slots, the marks and the background left out (the
// columns speak for them).
#pragma once

namespace ui {

// Installs the accessible interfaces of the board's elements and of its notification; once per
// program, before the board is first queried. Calls after the first do nothing.
void InstallBoardAccessibility();

}  // namespace ui
