// The program's entry: the application, the main window, the message loop.
#include <QFileInfo>
#include <QIcon>
#include <memory>
#include <new>
#include <string>

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/vimbo_application.h"

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QString(":/icon/vimbo21_%1.png").arg(size));
  app.setWindowIcon(icon);

  // All of the program's files (skins, result.21, save.21) live beside the executable.
  const std::string folder =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
  ui::QtDialogs dialogs;
  std::unique_ptr<ui::MainWindow> window;
  try {
    window = std::make_unique<ui::MainWindow>(folder, dialogs);
  } catch (const std::bad_alloc&) {
    dialogs.Error(nullptr, QString::fromUtf8("Недостаточно системной памяти."));
    return 1;
  }
  window->setWindowIcon(icon);
  window->show();
  if (window->start_failed()) return 1;  // no skin: the box has been shown
  return app.exec();
}
