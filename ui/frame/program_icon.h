// The program's icon, for its windows and the desktop's task bar.
#pragma once

#include <QIcon>

namespace ui {

// The icon at 16, 32 and 48 pixels: the pixels drawn at build time, embedded in the program as
// they are, so that no picture is decoded for it at start-up.
QIcon ProgramIcon();

}  // namespace ui
