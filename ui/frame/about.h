// What the About box says: the program, its version and maker, its web site and e-mail address.
#pragma once

#include <QString>

namespace ui {

// "Vimbo 21 <version> <copyright>\r\nСайт: <site>\r\nE-mail: <address>", in the player's
// language; the version, copyright, site and address are the build's (ui/CMakeLists.txt).
QString AboutText();

}  // namespace ui
