// What the About box says.
#include "ui/frame/about.h"

#include <QCoreApplication>

namespace ui {

namespace {

// The copyright ui/CMakeLists.txt gives by default, for the translations to have it.
[[maybe_unused]] constexpr const char* kDefaultCopyright =
    QT_TRANSLATE_NOOP("ui::MainWindow", "© 2025–2026 Команда Vimbo 21");

}  // namespace

QString AboutText() {
  // The copyright is the build's own; the default one is a text of the game's, translated as the
  // rest are, and any other shows as given. The texts are translated as the main window's, which
  // showed them first.
  const char* const copyright = VIMBO21_COPYRIGHT;
  const QString credits = QString::fromUtf8("Vimbo 21 " VIMBO21_VERSION " ") +
                          QCoreApplication::translate("ui::MainWindow", copyright);
  //: The About box: %1 is "Vimbo 21", the version and the copyright; %2 the web address; %3 the
  //: e-mail address.
  return QCoreApplication::translate("ui::MainWindow", "%1\r\nСайт: %2\r\nE-mail: %3")
      .arg(credits, QString::fromUtf8(VIMBO21_SITE), QString::fromUtf8(VIMBO21_EMAIL));
}

}  // namespace ui
