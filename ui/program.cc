// The program's start: the command line, the application, the main window, the message loop.
#include "ui/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "ui/frame/dialogs.h"
#include "ui/frame/program_icon.h"
#include "ui/frame/vimbo_application.h"
#include "ui/language/language.h"
#include "ui/main_window.h"

namespace ui {

namespace {

// The folder of the running program, ending with "/", known before the application is made.
std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  return program.parent_path().string() + "/";
}

// --help and --version print one line each and end the program, as every program here does;
// any other argument is left to the toolkit or ignored.
bool AnswerCommandLine(int argc, char** argv, const Language& language) {
  for (int n = 1; n < argc; ++n) {
    if (std::strcmp(argv[n], "--version") == 0) {
      std::printf("Vimbo 21 %s\n", VIMBO21_VERSION);
      return true;
    }
    if (std::strcmp(argv[n], "--help") == 0) {
      const QString usage = language.Translate(
          "Program", QT_TRANSLATE_NOOP("Program",
                                       "Использование: vimbo21 [--help] [--version] — карточная "
                                       "игра «Vimbo 21»; правила в игре: F1."));
      std::printf("%s\n", usage.toLocal8Bit().constData());
      return true;
    }
  }
  return false;
}

// Without a screen to connect to, Qt's platform plugin aborts the program with a core dump; a
// player who started the game from a text console is better told why. A platform the player
// asks for (QT_QPA_PLATFORM, -platform) is left to Qt.
bool LacksGraphicalSession(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return false;
  }
  for (int n = 1; n < argc; ++n) {
    if (std::strcmp(argv[n], "-platform") == 0 || std::strcmp(argv[n], "--platform") == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

int RunProgram(int argc, char** argv, storage::Layout layout,
               const std::function<void(QMainWindow&)>& on_shown) {
  const std::string program_folder = ProgramFolder();
  Language language(layout, program_folder);
  if (AnswerCommandLine(argc, argv, language)) return 0;
  if (LacksGraphicalSession(argc, argv)) {
    const QString line = language.Translate(
        "Program", QT_TRANSLATE_NOOP("Program",
                                     "vimbo21: нужен графический сеанс (X11 или Wayland), а ни "
                                     "DISPLAY, ни WAYLAND_DISPLAY не заданы."));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
  }
  VimboApplication app(argc, argv);
  language.Install(app);
  QGuiApplication::setDesktopFileName("org.example.vimbo21");
  const QIcon icon = ProgramIcon();
  app.setWindowIcon(icon);

  storage::Locations locations =
      storage::LocationsFor(layout, program_folder, &std::getenv, &storage::HomeOfUser);
  QtDialogs dialogs;
  std::unique_ptr<MainWindow> window;
  try {
    window = std::make_unique<MainWindow>(std::move(locations), dialogs);
  } catch (const std::bad_alloc&) {
    dialogs.Error(nullptr,
                  QCoreApplication::translate("Program", "Недостаточно системной памяти."));
    return 1;
  }
  window->setWindowIcon(icon);
  window->show();
  if (window->start_failed()) return 1;  // no skin: the box has been shown
  if (on_shown) on_shown(*window);
  return app.exec();
}

}  // namespace ui
