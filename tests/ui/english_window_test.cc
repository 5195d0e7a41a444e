// The main window and its boxes in English: the game's translation put in place before the
// window is made, as the program does. Without it every text is the Russian one the other window
// tests check.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <memory>

#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame/vimbo_application.h"
#include "ui/menus/menu_keyboard.h"
#include "ui/menus/skin_menu.h"
#include "ui/windows/results_window.h"

namespace {

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
  return text.contains(cyrillic);
}

// The access keys of a caption: the letters after a single "&".
QString AccessKeys(const QString& caption) {
  QString keys;
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') keys += caption[i + 1].toLower();
    ++i;
  }
  return keys;
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private:
  ui::MainWindow& W() { return *test_.window; }
  QAction* Item(const char* name) { return test_.window->findChild<QAction*>(name); }
  QString Announced() { return W().findChild<QWidget*>("announcer")->accessibleName(); }

  // Every item of menu, and of its submenus, checked for English captions and access keys of
  // their own, the default skins' names included.
  void CheckMenu(const QList<QAction*>& items, const QString& where) {
    QString keys_taken;
    for (QAction* item : items) {
      if (item->isSeparator()) continue;
      const QString caption = item->text();
      const QString what = where + " / " + caption;
      QVERIFY2(!HasCyrillic(caption), qPrintable(what));
      const QString keys = AccessKeys(caption);
      QVERIFY2(keys.size() == 1, qPrintable(what));
      QVERIFY2(!keys_taken.contains(keys), qPrintable(what + " shares its access key"));
      keys_taken += keys;
      if (QMenu* submenu = item->menu()) {
        QCOMPARE(ui::SpokenMenuTitle(*submenu),
                 ui_testing::WithoutAccessKey(caption) + QString(" menu"));
        CheckMenu(submenu->actions(), what);
      }
    }
  }

  ui_testing::TestWindow test_;
  std::unique_ptr<QTranslator> english_;

 private slots:
  void init() { english_ = ui_testing::Speak("en"); }
  void cleanup() {
    test_.Close();
    english_.reset();
  }

  void theMenusAreEnglishWithAKeyOfTheirOwnEach() {
    test_.Open();
    QVERIFY(!W().skin_items().empty());
    CheckMenu(W().menuBar()->actions(), "menu bar");
    // The default skins by their English names, each still applied from its own descriptor.
    QStringList skins;
    for (QAction* item : W().skin_items()) {
      skins << ui_testing::WithoutAccessKey(item->text());
      item->trigger();
      QVERIFY2(item->isChecked(), qPrintable(item->text()));
    }
    skins.sort();
    QCOMPARE(skins, QStringList({"Classic", "Midnight"}));
    // Check and radio items read to a screen reader as on or off, chosen or not.
    const std::pair<const char*, const char*> spoken[] = {
        {"speedSlow", "Slow, not selected"},
        {"speedNormal", "Normal"},
        {"levelTime0", "No Limit, not selected"},
        {"levelTime180", "3 Minutes"},
    };
    for (const auto& [name, expected] : spoken) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Item(name));
      QVERIFY2(face != nullptr, name);
      QCOMPARE(face->text(QAccessible::Name), QString(expected));
    }
    Item("offerLowResults")->trigger();
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Item("offerLowResults"))->text(QAccessible::Name),
        QString("Record Scores Below 15000, off"));
  }

  // A level's caption, a pause and the box that ends a game, and the About box.
  void theGameSpeaksEnglish() {
    test_.Open();
    test_.random->script = {5};
    QTest::keyClick(&W(), Qt::Key_F2);
    QCOMPARE(W().windowTitle(), QString("Vimbo 21. Level: Easy (32 cards)"));
    W().ColumnClick(1);  // the clock runs from the first card on
    QTest::keyClick(&W(), Qt::Key_P);
    // Said by the cover, which takes the focus of the column played.
    QCOMPARE(QAccessible::queryAccessibleInterface(W().focusWidget())->text(QAccessible::Name),
             QString("Paused"));
    QTest::keyClick(&W(), Qt::Key_P);
    // Then where the game stands, in English too.
    QVERIFY2(QRegularExpression("^Game resumed\\. Level 1 of 4: Easy \\(32 cards\\)\\. Card: .+\\. "
                                "Score: \\d+\\. In the deck: 31\\. Time left 3:00$")
                 .match(Announced())
                 .hasMatch(),
             qPrintable(Announced()));
    QTest::keyClick(&W(), Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(test_.dialogs->boxes,
                 QStringList{"info: You ended the game.\r\nYour score: 250."});
    QCOMPARE(test_.dialogs->names_asked, 1);

    Item("showAbout")->trigger();
    QCOMPARE(test_.dialogs->boxes.size(), 2);
    const QString about = test_.dialogs->boxes[1];
    // The copyright is translated too: the build's default one has its English.
    QVERIFY2(!HasCyrillic(about), qPrintable(about));
    const QStringList lines = about.mid(6).split("\r\n");
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("Vimbo 21 " VIMBO21_VERSION " "));
    QVERIFY(lines[1].startsWith("Website: "));
    QVERIFY(lines[2].startsWith("E-mail: "));
  }

  // A game not played at three minutes a level is not recorded, and its closing box says so in
  // English too, the line without a count as well as the one with.
  void theUnrecordedGameIsToldInEnglish() {
    test_.Open();
    const std::pair<const char*, const char*> cases[] = {
        {"levelTime0", "A game without a time limit is not recorded in the results."},
        {"levelTime360", "A game of 6 minutes per level is not recorded in the results."},
    };
    for (const auto& [item, line] : cases) {
      test_.dialogs->boxes.clear();
      Item(item)->trigger();
      test_.random->script = {5};
      QTest::keyClick(&W(), Qt::Key_F2);
      W().ColumnClick(1);
      QTest::keyClick(&W(), Qt::Key_E, Qt::ControlModifier);
      QTRY_COMPARE(test_.dialogs->boxes.size(), 1);
      const QString box = test_.dialogs->boxes[0];
      QVERIFY2(!HasCyrillic(box) && box.endsWith(QString("\r\n") + line), qPrintable(box));
    }
  }

  // The real boxes: the name dialog's prompt, and the question's own "Cancel".
  void theRealBoxesAskInEnglish() {
    ui::QtDialogs dialogs;
    QString prompt;
    ui_testing::ActOnNextModal<QInputDialog>(this, [&](QInputDialog& dialog) {
      prompt = dialog.labelText();
      dialog.reject();
    });
    QCOMPARE(dialogs.AskName(nullptr), std::nullopt);
    QCOMPARE(prompt, QString("Enter your name, or press Cancel if you do not want your score in "
                             "the results:"));

    QStringList buttons;
    ui_testing::ActOnNextModal<QMessageBox>(this, [&](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) buttons << button->text();
      box.reject();
    });
    QVERIFY(!dialogs.Confirm(nullptr, "Clear?", "Clear"));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Clear"}));
  }

  // Errors the window shows: a stored file's, and one it knows nothing of.
  void errorsAreEnglish() {
    using Operation = storage::FileError::Operation;
    const std::pair<std::exception_ptr, const char*> errors[] = {
        {std::make_exception_ptr(storage::FileError(EACCES, Operation::kRead, "/x/result.21")),
         "Could not read the file \"/x/result.21\": permission denied."},
        {std::make_exception_ptr(storage::FileError(ENOSPC, Operation::kWrite, "/x/save.21")),
         "Could not write the file \"/x/save.21\": not enough disk space."},
        {std::make_exception_ptr(42), "Unknown error."},
    };
    for (const auto& [error, expected] : errors) QCOMPARE(ui::ErrorText(error), QString(expected));
    // An error number without a text of the game's is told by the system's own words.
    const QString unknown = ui::ErrorText(
        std::make_exception_ptr(storage::FileError(EDOM, Operation::kRemove, "/x/statistics.21")));
    QVERIFY2(unknown.startsWith(QString("Could not delete the file \"/x/statistics.21\": "
                                        "system error %1 (")
                                    .arg(EDOM)),
             qPrintable(unknown));
  }

  void theResultsWindowIsEnglish() {
    test_.Open();
    storage::ResultsFile file(test_.folder->str(), std::string(storage::kResultsKey));
    // Russian puts 1 and 21 alike ("очко"), and 2 and 5 apart; English has its own plurals, a
    // total below zero (a loaded game can bring one) keeping its sign.
    for (int points : {1, 21, 2, 5, -1, -12}) file.Append("Anna", points);
    ui::ResultsWindow& results = W().results_window();
    results.show();
    QCOMPARE(results.windowTitle(), QString("Results"));
    QCOMPARE(results.table()->accessibleName(), QString("Results"));
    const QAbstractItemModel* list = results.table()->model();
    QCOMPARE(list->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QString("Score"));
    QStringList read;
    for (int row = 0; row < list->rowCount(); ++row) {
      read << list->index(row, 1).data(Qt::AccessibleTextRole).toString();
    }
    QCOMPARE(read, (QStringList{"1 point", "21 points", "2 points", "5 points", "-1 point",
                                "-12 points"}));
    QCOMPARE(results.findChild<QPushButton*>("clearButton")->text(), QString("Clear"));
    QCOMPARE(results.findChild<QPushButton*>("okButton")->text(), QString("OK"));
    results.hide();
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  EnglishWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_window_test.moc"
