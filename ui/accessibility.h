// What a screen reader finds in the program: the board's elements (board/board_accessibility.h),
// the notification that tells what each move changed (speech/announcer.h) and the menus' check
// and radio items (menus/menu_accessibility.h), all from one factory.
#pragma once

namespace ui {

// Installs the factory; once per program, before the board or a menu is first queried. Calls
// after the first do nothing.
void InstallAccessibility();

}  // namespace ui
