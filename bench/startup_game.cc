// The game's start-up, from main() to its first painted window, for the start-up benchmark: the
// program itself, in the portable layout of the folder it runs from, ended after the first paint.
#include <QMainWindow>

#include "bench/first_paint.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  std::unique_ptr<QuitAfterFirstPaint> quit;
  return ui::RunProgram(argc, argv, storage::Layout::kPortable, [&quit](QMainWindow& window) {
    quit = std::make_unique<QuitAfterFirstPaint>(window);
  });
}
