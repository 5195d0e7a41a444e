// What the window tests are built from: boxes that record instead of waiting for a person, a
// deck that deals the kinds a test asks for, and a program folder holding the default skins.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <string>

#include "storage/locations.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs.h"

namespace ui_testing {

// Every box shown, as "info: <text>" or "error: <text>"; the name dialog answers from a queue
// ("Cancel" once it is empty).
class RecordingDialogs : public ui::Dialogs {
 public:
  void Info(QWidget*, const QString& text) override { boxes << "info: " + text; }
  void Error(QWidget*, const QString& text) override { boxes << "error: " + text; }
  std::optional<QString> AskName(QWidget*) override {
    ++names_asked;
    if (names.empty()) return std::nullopt;
    QString name = names.front();
    names.pop_front();
    return name;
  }

  QStringList boxes;
  std::deque<QString> names;
  int names_asked = 0;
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
      if (relative == "vimbo21" || relative == "result.21" || relative == "save.21") continue;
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

}  // namespace ui_testing
