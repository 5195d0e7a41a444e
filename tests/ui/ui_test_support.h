// What the window tests are built from: boxes that record instead of waiting for a person, a
// deck that deals the kinds a test asks for, a program folder holding the default skins, and a
// hand for the modal window a command opens.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "storage/locations.h"
#include "tests/support/careful_player.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"
#include "ui/frame/dialogs.h"
#include "ui/frame/vimbo_application.h"
#include "ui/language/language.h"
#include "ui/main_window.h"

namespace ui_testing {

// Every box shown, as "info: <text>", "error: <text>" or "question: <text> [<yes>]"; the name
// dialog answers from a queue ("Cancel" once it is empty), every question as confirm says.
class RecordingDialogs : public ui::Dialogs {
 public:
  void Info(QWidget*, const QString& text) override {
    boxes << "info: " + text;
    if (on_box) on_box();
  }
  void Error(QWidget*, const QString& text) override {
    boxes << "error: " + text;
    if (on_box) on_box();
  }
  std::optional<QString> AskName(QWidget*) override {
    ++names_asked;
    if (names.empty()) return std::nullopt;
    QString name = names.front();
    names.pop_front();
    return name;
  }
  bool Confirm(QWidget*, const QString& question, const QString& yes) override {
    boxes << "question: " + question + " [" + yes + "]";
    if (on_box) on_box();
    return confirm;
  }

  QStringList boxes;
  std::function<void()> on_box;  // runs as each box shows
  std::deque<QString> names;
  int names_asked = 0;
  bool confirm = false;  // the answer to every question
};

// A program folder of the test's own, with copies of the default skins (everything in the game
// folder but the program itself).
class ProgramFolder {
 public:
  explicit ProgramFolder(bool with_skins = true) {
    if (!with_skins) return;
    const QDir game(VIMBO21_GAME_DIR);
    QDirIterator it(game.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString source = it.next();
      const QString relative = game.relativeFilePath(source);
      if (relative == "vimbo21" || relative == "result.21" || relative == "save.21" ||
          relative.startsWith("statistics.21")) {
        continue;
      }
      const QString target = QString::fromStdString(folder_.path()) + relative;
      if (it.fileInfo().isDir()) {
        QDir().mkpath(target);
      } else {
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
      }
    }
  }

  const std::string str() const { return folder_.path(); }
  // The portable layout in this folder: skins and stored files in one place.
  storage::Locations Locations() const {
    return storage::LocationsFor(storage::Layout::kPortable, str(),
                                 [](const char*) { return static_cast<const char*>(nullptr); });
  }
  QString File(const QString& name) const { return QString::fromStdString(folder_.path()) + name; }

 private:
  TempFolder folder_;
};

// A menu caption without its access key: "Кл&ассика" -> "Классика"; "&&" stays, as it stands for
// a literal "&".
inline QString WithoutAccessKey(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += "&&";
      ++i;
    } else if (caption[i] != '&') {
      plain += caption[i];
    }
  }
  return plain;
}

// A main window over its own program folder, shown, with recording boxes and a scripted deck;
// the members the window tests are built on, made and ended in the right order.
struct TestWindow {
  std::unique_ptr<ProgramFolder> folder;
  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<ScriptedRandom> random;
  std::unique_ptr<ui::MainWindow> window;

  void Open(bool with_skins = true) {
    folder = std::make_unique<ProgramFolder>(with_skins);
    dialogs = std::make_unique<RecordingDialogs>();
    random = std::make_unique<ScriptedRandom>();
    ui::VimboApplication::instance()->SetDialogs(dialogs.get());
    window = std::make_unique<ui::MainWindow>(folder->Locations(), *dialogs, random.get());
    window->show();
    // The active window, as a player's is: the clock waits while it is not.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
  }
  void Close() {
    window.reset();
    ui::VimboApplication::instance()->SetDialogs(nullptr);
    dialogs.reset();
    random.reset();
    folder.reset();
  }
};

// Acts on the modal window that the command run next opens: its own event loop runs act on the
// window once it shows, and act closes it. A modal window of another type fails the test and is
// rejected, so that the command returns rather than wait for a person.
template <typename Window = QWidget, typename Act>
void ActOnNextModal(QObject* context, Act act) {
  QTimer::singleShot(0, context, [act = std::move(act)]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = qobject_cast<Window*>(modal);
    if (window == nullptr) {
      QTest::qFail(qPrintable(QString("the modal window is not a %1: %2")
                                  .arg(Window::staticMetaObject.className(),
                                       modal ? modal->metaObject()->className() : "none")),
                   __FILE__, __LINE__);
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    act(*window);
  });
}

// Each row of a table as "cell | cell ...".
inline QStringList Rows(const QTableWidget* table) {
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    rows << cells.join(" | ");
  }
  return rows;
}

// The game's translation into language ("en"), as built into the game folder, put in place for
// every text until the returned translator goes. Fails the test when there is none.
// The game's translation into language, put in place as the program does, the skins' pictures
// and names in it included, until it is destroyed.
class SpokenTranslation : public QTranslator {
 public:
  ~SpokenTranslation() override { ui::SetInstalledLanguage({}); }
};

inline std::unique_ptr<QTranslator> Speak(const char* language) {
  auto translator = std::make_unique<SpokenTranslation>();
  const QString file =
      QString::fromUtf8(VIMBO21_GAME_DIR "/translations/vimbo21_") + language + ".qm";
  if (!translator->load(file)) qFatal("no translation %s", qPrintable(file));
  QCoreApplication::installTranslator(translator.get());
  ui::SetInstalledLanguage(QString::fromUtf8(language));
  return translator;
}

}  // namespace ui_testing
