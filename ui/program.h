// The program as a whole: the command line, the application, the main window of a layout and the
// message loop. main() is this and nothing else; the start-up benchmark runs it too.
#pragma once

#include <functional>

#include "storage/locations.h"

class QMainWindow;

namespace ui {

// Runs the program and returns its exit status. on_shown, when given, is called once the main
// window has been shown, just before the message loop.
int RunProgram(int argc, char** argv, storage::Layout layout,
               const std::function<void(QMainWindow&)>& on_shown = {});

}  // namespace ui
