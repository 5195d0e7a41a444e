// What a screen reader finds on the board: a name for each element that carries its value,
// the columns as items that place the current card, the time bar as the clock, a notification
// for what each move changed, and the 20 card slots, the marks and the background left out (the
// columns speak for them); and the check and radio items of the menus (menu_accessibility.h).
#pragma once

namespace ui {

// Installs the accessible interfaces of the board's elements, of its notification and of the
// menus' check items; once per program, before the board or a menu is first queried. Calls after
// the first do nothing.
void InstallBoardAccessibility();

}  // namespace ui
