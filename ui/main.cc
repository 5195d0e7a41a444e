// The program's entry.
#include "ui/program.h"

int main(int argc, char** argv) {
  // The layout is the build's: the installed program is built with VIMBO21_INSTALLED_LAYOUT.
#ifdef VIMBO21_INSTALLED_LAYOUT
  return ui::RunProgram(argc, argv, storage::Layout::kInstalled);
#else
  return ui::RunProgram(argc, argv, storage::Layout::kPortable);
#endif
}
