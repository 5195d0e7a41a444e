// vimbo21-screenshot GAME_FOLDER SKIN_NUMBER OUT.png: a picture of the board in the middle of a
// scripted game (a locked column, two open ones, one with a king, and a column just completed by
// the joker, caught during its wait), as the window draws it at the screen's scale
// (QT_SCALE_FACTOR=2 for a dense screen), in the player's language as the game speaks it
// (LANGUAGE=en). For reviews of a skin and for the metainfo's screenshot.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <deque>

#include "board/board.h"
#include "ui/frame/dialogs.h"
#include "ui/language/language.h"
#include "ui/main_window.h"

namespace {

// Deals the scripted kinds in order.
struct ScriptedDeal : engine::RandomSource {
  std::deque<int> kinds;
  void Reseed() override {}
  int Uniform(int bound) override {
    if (bound != 16 || kinds.empty()) return 1;
    const int kind = kinds.front();
    kinds.pop_front();
    return kind;
  }
};

// Boxes answered at once, so that nothing waits for a person.
struct SilentDialogs : ui::Dialogs {
  void Info(QWidget*, const QString&) override {}
  void Error(QWidget*, const QString& text) override {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  std::optional<QString> AskName(QWidget*) override { return std::nullopt; }
  bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER SKIN_NUMBER OUT.png\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  ui::Language language(storage::Layout::kPortable, folder);
  language.Install(app);
  ScriptedDeal deal;
  SilentDialogs dialogs;
  ui::MainWindow window(storage::Locations{{folder}, folder, folder + "sounds/", ""}, dialogs,
                        &deal);
  window.show();
  if (window.start_failed()) return 1;
  // The clock runs only in the active window; a window left inactive would show its pause.
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window.isActiveWindow() && waited.elapsed() < 3000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  const int skin = std::atoi(argv[2]);
  if (skin < 1 || skin > static_cast<int>(window.skin_items().size())) return 2;
  window.skin_items()[static_cast<std::size_t>(skin - 1)]->trigger();
  window.findChild<QAction*>("speedSlow")->trigger();

  // Column 1: 10, 9 and 5 pass 21. Column 2: 6 and a king. Column 4: 2. Column 3: 7 and 3, then
  // the joker completes it; the picture is taken while the full column waits in view.
  deal.kinds = {10, 9, 5, 6, board::kKingKind, 7, 3, 2, board::kJokerKind, 8};
  window.NewGame();
  for (int column : {1, 1, 1, 2, 2, 3, 3, 4}) window.ColumnClick(column);
  // Two minutes and more gone: the time bar runs under the clock's digits.
  for (int tick = 0; tick < 130; ++tick) window.OnClockTick();
  window.ColumnClick(3);
  return window.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
