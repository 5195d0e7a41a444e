// The main window with the real default skins: start-up, clicks, menus, skins, a whole game to
// the results window, the saved game, the pause, and the error box.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "board/board.h"
#include "imaging/color.h"
#include "skins/colors.h"
#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "skins/skin_paths.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/main_window.h"
#include "ui/picture_element.h"
#include "ui/results_window.h"
#include "ui/rules_window.h"
#include "ui/text_element.h"
#include "ui/time_bar.h"
#include "ui/vimbo_application.h"

using ui_testing::ProgramFolder;
using ui_testing::RecordingDialogs;

namespace {

constexpr char kLevel1Caption[] = "Vimbo 21. Уровень сложности: Простой (32 карты)";

// A point inside each column's slot area, in board coordinates, to click a column by.
QPoint ColumnPoint(int column) { return QPoint(board::ColumnLeft(column) + 36, 200); }

using imaging::ColorFromNumber;

skins::SkinColors ColorsOfSkin(const std::string& folder, const std::string& descriptor_path) {
  const skins::Descriptor descriptor = skins::ReadDescriptor(descriptor_path).descriptor.value();
  return skins::ReadColors(skins::SkinFilePath(folder, descriptor.folder, "color.ini"));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // A shown window over its own copy of the default skins.
  void Open(bool with_skins = true) { test_.Open(with_skins); }

  ui::MainWindow& W() { return *window_; }
  const engine::GameState& S() { return window_->game().state(); }
  QAction* Item(const char* name) { return window_->findChild<QAction*>(name); }
  ui::PictureElement* Pic(const char* name) {
    return window_->findChild<ui::PictureElement*>(name);
  }
  QString Text(const char* name) { return window_->findChild<ui::TextElement*>(name)->text(); }
  const QImage& Bank(int index) { return window_->picture_bank()[index].image(); }

  // A real click of the left button at a point of the board, hit-tested by the toolkit.
  void ClickBoard(QPoint point) {
    const QPoint in_window = window_->centralWidget()->mapTo(window_.get(), point);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, in_window);
  }
  void ClickColumn(int column) { ClickBoard(ColumnPoint(column)); }

  ui_testing::TestWindow test_;
  std::unique_ptr<ProgramFolder>& folder_ = test_.folder;
  std::unique_ptr<RecordingDialogs>& dialogs_ = test_.dialogs;
  std::unique_ptr<ScriptedRandom>& random_ = test_.random;
  std::unique_ptr<ui::MainWindow>& window_ = test_.window;

 private slots:
  void initTestCase() {
    const std::string game = std::string(VIMBO21_GAME_DIR) + "/";
    QVERIFY2(skins::DiscoverSkins(game).size() >= 2,
             "the two default skins are missing from the game folder: build them first");
  }

  void cleanup() { test_.Close(); }

  void startUpAppliesTheFirstSkin() {
    Open();
    const std::vector<std::string> found = skins::DiscoverSkins(folder_->str());

    auto* skin_menu = W().findChild<QMenu*>("skinMenu");
    QCOMPARE(skin_menu->actions().size(), static_cast<qsizetype>(found.size()));
    for (std::size_t i = 0; i < found.size(); ++i) {
      QAction* item = skin_menu->actions()[static_cast<qsizetype>(i)];
      QCOMPARE(item->objectName(), QString("skin%1").arg(i + 1));
      QCOMPARE(item->text(), QString::fromStdString(skins::SkinName(found[i])).replace("&", "&&"));
      QCOMPARE(item->isChecked(), i == 0);
    }
    QVERIFY(!Bank(0).isNull());
    QCOMPARE(Pic("background")->picture(), Bank(0));
    QCOMPARE(Pic("background")->size(), Bank(0).size());
    for (const char* mark : {"column1_mark", "column2_mark", "column3_mark", "column4_mark"})
      QCOMPARE(Pic(mark)->picture(), Bank(15));
    const skins::SkinColors colors = ColorsOfSkin(folder_->str(), found[0]);
    QCOMPARE(W().findChild<ui::TextElement*>("timeLeft")->color(), ColorFromNumber(colors.time));
    QCOMPARE(W().findChild<ui::TimeBar*>("timeBar")->fore_color(),
             ColorFromNumber(colors.progress_front));

    // The board before any game.
    QCOMPARE(W().windowTitle(), QString("Vimbo 21"));
    QCOMPARE(Text("score"), QString("0"));
    QCOMPARE(Text("timeLeft"), QString("0:00"));
    QCOMPARE(Text("cardsLeft"), QString("0"));
    QVERIFY(Pic("currentCard")->picture().isNull());
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
    QCOMPARE(W().centralWidget()->size(), QSize(486, 350));
    QCOMPARE(W().minimumSize(), W().maximumSize());
    QVERIFY(!(W().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialogs_->boxes.isEmpty());
  }

  void f2StartsAGame() {
    Open();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    random_->script = {7};
    QTest::keyClick(&W(), Qt::Key_F2);
    QCOMPARE(W().windowTitle(), QString::fromUtf8(kLevel1Caption));
    QCOMPARE(Text("cardsLeft"), QString("32"));
    QCOMPARE(Text("timeLeft"), QString("3:00"));
    QCOMPARE(Text("score"), QString("0"));
    QCOMPARE(Pic("currentCard")->picture(), Bank(7 - 1));
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());  // the first placement starts it
  }

  void aClickInASlotAreaPlacesIntoItsColumn_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("column");
    QTest::newRow("column 1, top of the first slot") << QPoint(114, 126) << 1;
    QTest::newRow("column 1, where all five slots overlap") << QPoint(150, 230) << 1;
    QTest::newRow("column 1, bottom right of the last slot") << QPoint(186, 332) << 1;
    QTest::newRow("column 2, left edge") << QPoint(209, 180) << 2;
    QTest::newRow("column 3, overlap of rows 1 and 2") << QPoint(340, 160) << 3;
    QTest::newRow("column 4, far corner") << QPoint(471, 332) << 4;
    QTest::newRow("between columns 1 and 2") << QPoint(198, 200) << 0;
    QTest::newRow("above the slots") << QPoint(150, 120) << 0;
    QTest::newRow("the current card") << QPoint(50, 100) << 0;
  }

  void aClickInASlotAreaPlacesIntoItsColumn() {
    QFETCH(QPoint, point);
    QFETCH(int, column);
    Open();
    random_->script = {5};
    W().NewGame();
    ClickBoard(point);
    for (int c = 1; c <= 4; ++c) {
      QCOMPARE(S().cards_in_column[c], c == column ? 1 : 0);
      QCOMPARE(S().column_total[c], c == column ? 5 : 0);
    }
    if (column != 0) {
      QCOMPARE(Pic(board::ColumnCardName(column, 1).c_str())->picture(), Bank(5 - 1));
      QCOMPARE(Pic(board::ColumnMarkName(column).c_str())->picture(), Bank(5 + 14));
      QVERIFY(W().findChild<QTimer*>("clock")->isActive());
    }
  }

  // Keys 1 to 4 (main row or keypad) place as a click on that column does; no other key does.
  void keysOneToFourPlaceTheCard() {
    Open();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    random_->script = {5, 6, 7, 8, 9};
    W().NewGame();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down,
                              Qt::Key_Right, Qt::Key_5, Qt::Key_0, Qt::Key_Enter}) {
      QTest::keyClick(&W(), key);
    }
    for (int c = 1; c <= 4; ++c) QCOMPARE(S().cards_in_column[c], 0);
    QTest::keyClick(&W(), Qt::Key_1);
    QTest::keyClick(&W(), Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(&W(), Qt::Key_3);
    QTest::keyClick(&W(), Qt::Key_4, Qt::KeypadModifier);
    for (int c = 1; c <= 4; ++c) {
      QCOMPARE(S().cards_in_column[c], 1);
      QCOMPARE(S().column_total[c], 4 + c);
      QCOMPARE(Pic(board::ColumnCardName(c, 1).c_str())->picture(), Bank(4 + c - 1));
    }
    QCOMPARE(Text("score"), QString("200"));
    QVERIFY(W().findChild<QTimer*>("clock")->isActive());
  }

  void aDoubleClickPlacesOneCard() {
    Open();
    random_->script = {3, 4};
    W().NewGame();
    const QPoint in_window = W().centralWidget()->mapTo(&W(), ColumnPoint(2));
    QTest::mouseDClick(W().windowHandle(), Qt::LeftButton, Qt::NoModifier, in_window);
    QCOMPARE(S().cards_in_column[2], 1);
    QCOMPARE(S().column_total[2], 3);
    // A press on one slot and a release over another column is no click either.
    QTest::mousePress(W().windowHandle(), Qt::LeftButton, Qt::NoModifier, in_window);
    QTest::mouseRelease(W().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        W().centralWidget()->mapTo(&W(), ColumnPoint(4)));
    QCOMPARE(S().cards_in_column[2] + S().cards_in_column[4], 1);
  }

  void noClickCountsBeforeANewGame() {
    Open();
    for (int column = 1; column <= 4; ++column) ClickColumn(column);
    for (int column = 1; column <= 4; ++column) QCOMPARE(S().cards_in_column[column], 0);
    QVERIFY(Pic("column1_card1")->picture().isNull());
    QCOMPARE(Text("score"), QString("0"));
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
  }

  void speedItemsKeepExactlyOneCheck() {
    Open();
    QVERIFY(Item("speedNormal")->isChecked());
    QCOMPARE(S().animation_delay, 200);
    const std::pair<const char*, int> choices[] = {{"speedSlow", 500},
                                                   {"speedSlow", 500},
                                                   {"speedVeryFast", 0},
                                                   {"speedNormal", 200},
                                                   {"speedVeryFast", 0}};
    for (const auto& [name, delay] : choices) {
      Item(name)->trigger();
      for (const char* item : {"speedVeryFast", "speedNormal", "speedSlow"}) {
        QCOMPARE(Item(item)->isChecked(), QString(item) == name);
      }
      QCOMPARE(S().animation_delay, delay);
    }
  }

  void theResultsOptionFlips() {
    Open();
    QVERIFY(Item("recordLowResults")->isChecked());
    QVERIFY(W().RecordsBelow15000());
    Item("recordLowResults")->trigger();
    QVERIFY(!Item("recordLowResults")->isChecked());
    QVERIFY(!W().RecordsBelow15000());
    Item("recordLowResults")->trigger();
    QVERIFY(W().RecordsBelow15000());
  }

  void theSecondSkinChangesTheLookButNotTheBoard() {
    Open();
    random_->script = {9};
    W().NewGame();
    ClickColumn(1);
    const QImage card = Pic("column1_card1")->picture();
    const QImage mark = Pic("column1_mark")->picture();
    const QImage current = Pic("currentCard")->picture();
    const QImage background = Pic("background")->picture();

    Item("skin2")->trigger();
    QVERIFY(dialogs_->boxes.isEmpty());
    QVERIFY(!Item("skin1")->isChecked());
    QVERIFY(Item("skin2")->isChecked());
    QCOMPARE(Pic("background")->picture(), Bank(0));
    QVERIFY(Pic("background")->picture() != background);
    const skins::SkinColors colors =
        ColorsOfSkin(folder_->str(), skins::DiscoverSkins(folder_->str())[1]);
    QCOMPARE(W().findChild<ui::TextElement*>("timeLeft")->color(), ColorFromNumber(colors.time));
    QCOMPARE(W().findChild<ui::TextElement*>("score")->color(), ColorFromNumber(colors.point));
    QCOMPARE(W().findChild<ui::TextElement*>("cardsLeft")->color(),
             ColorFromNumber(colors.amount_cards));
    QCOMPARE(W().findChild<ui::TimeBar*>("timeBar")->back_color(),
             ColorFromNumber(colors.progress_back));
    QCOMPARE(W().findChild<ui::TimeBar*>("timeBar")->fore_color(),
             ColorFromNumber(colors.progress_front));
    // The pictures already on the board stay until the game sets them again.
    QCOMPARE(Pic("column1_card1")->picture(), card);
    QCOMPARE(Pic("column1_mark")->picture(), mark);
    QCOMPARE(Pic("currentCard")->picture(), current);
    random_->script = {2};
    ClickColumn(2);
    QCOMPARE(Pic("column1_card1")->picture(), card);
    QCOMPARE(Pic("currentCard")->picture(), Bank(2 - 1));
  }

  void aBrokenOrMissingSkinChangesNothing_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("box");
    QTest::newRow("descriptor removed") << true << "error: Скина не существует.";
    QTest::newRow("descriptor cut to four lines") << false << "error: Ошибка в скине.";
  }

  void aBrokenOrMissingSkinChangesNothing() {
    QFETCH(bool, remove);
    QFETCH(QString, box);
    Open();
    const std::string second = skins::DiscoverSkins(folder_->str())[1];
    if (remove) {
      std::filesystem::remove(second);
    } else {
      std::filesystem::resize_file(second, 0);
      QFile file(QString::fromStdString(second));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(">VIMBO21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n>x\r\n");
    }
    const QImage background = Pic("background")->picture();
    Item("skin2")->trigger();
    QCOMPARE(dialogs_->boxes, QStringList{box});
    QVERIFY(Item("skin1")->isChecked());
    QVERIFY(!Item("skin2")->isChecked());
    QCOMPARE(Pic("background")->picture(), background);
  }

  void anOddlyNamedSkinIsListedAndApplied_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("an ampersand") << "Чёрный & белый.skn"
                                  << "Чёрный && белый";
    QTest::newRow("the extension in capitals") << "Крупно.SKN"
                                               << "Крупно";
  }

  void anOddlyNamedSkinIsListedAndApplied() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    folder_ = std::make_unique<ProgramFolder>();
    const std::string first = skins::DiscoverSkins(folder_->str())[0];
    std::filesystem::copy_file(first, folder_->str() + file.toStdString());
    dialogs_ = std::make_unique<RecordingDialogs>();
    window_ = std::make_unique<ui::MainWindow>(folder_->Locations(), *dialogs_);
    window_->show();
    QAction* item = nullptr;
    for (QAction* skin_item : W().skin_items()) {
      if (skin_item->text() == caption) item = skin_item;
    }
    QVERIFY(item != nullptr);
    item->trigger();
    QVERIFY(dialogs_->boxes.isEmpty());
    QVERIFY(item->isChecked());
  }

  void aGamePlayedToItsEndIsRecordedAndShown() {
    Open();
    // Three cards bust each column: 10 + 10 + 9 or 8. The twelfth placement locks the fourth.
    random_->script = {10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8};
    dialogs_->names = {QString::fromUtf8("Анна")};
    W().NewGame();
    for (int column = 1; column <= 3; ++column) {
      for (int card = 0; card < 3; ++card) ClickColumn(column);
      QCOMPARE(Pic(board::ColumnMarkName(column).c_str())->picture(), Bank(36));
      for (int row = 1; row <= 3; ++row) {
        QCOMPARE(Pic(board::ColumnCardName(column, row).c_str())->picture(), Bank(37));
      }
    }
    ClickColumn(4);
    ClickColumn(4);
    QVERIFY(dialogs_->boxes.isEmpty());
    ClickColumn(4);  // 12 cards at 50, and 200 for each card left on the board
    QCOMPARE(dialogs_->boxes,
             QStringList{QString::fromUtf8("info: Игра закончена. Все столбцы заблокированны.\r\n"
                                           "Вам удалось набрать 3000 очков!")});
    QCOMPARE(dialogs_->names_asked, 1);
    // Back to the board of no game.
    QCOMPARE(W().windowTitle(), QString::fromUtf8(kLevel1Caption));
    QCOMPARE(Text("score"), QString("0"));
    QCOMPARE(Text("timeLeft"), QString("3:00"));
    QVERIFY(Pic("column1_card1")->picture().isNull());
    QCOMPARE(S().game_active, 0);

    ui::ResultsWindow& results = W().results_window();
    results.show();
    QTableWidget* list = results.table();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QString::fromUtf8("Анна"));
    QCOMPARE(list->item(0, 1)->text(), QString("3000"));
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QString::fromUtf8("Имя"));
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QString::fromUtf8("Результат"));

    QTest::mouseClick(results.findChild<QWidget*>("clearButton"), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(QFileInfo(folder_->File("result.21")).size(), 0);
    results.hide();
    results.show();  // read afresh: still empty
    QCOMPARE(list->rowCount(), 0);
    QTest::mouseClick(results.findChild<QWidget*>("okButton"), Qt::LeftButton);
    QVERIFY(!results.isVisible());
  }

  // The results window opens with the focus on "OK": Space and Enter close it and never empty
  // the table.
  void theResultsWindowKeepsTheTableFromStrayKeys() {
    Open();
    storage::ResultsFile file(folder_->str(), std::string(storage::kResultsKey));
    file.Append("Анна", 15200);
    file.Append("Борис", 9000);
    ui::ResultsWindow& results = W().results_window();
    results.show();
    QVERIFY(QTest::qWaitForWindowActive(&results));
    QCOMPARE(results.focusWidget(), results.findChild<QWidget*>("okButton"));
    QVERIFY(results.findChild<QPushButton*>("okButton")->isDefault());
    QVERIFY(!results.findChild<QPushButton*>("clearButton")->isDefault());
    // Keys go where a real key press goes: to the widget with the focus, else the main window.
    const auto press = [this](Qt::Key key) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : window_.get(), key);
    };
    press(Qt::Key_Space);
    QVERIFY(!results.isVisible());
    press(Qt::Key_Return);
    results.show();
    QVERIFY(QTest::qWaitForWindowActive(&results));
    press(Qt::Key_Return);
    QVERIFY(!results.isVisible());
    QCOMPARE(results.table()->rowCount(), 2);
    QCOMPARE(file.ReadAll().size(), 2u);
  }

  void theClockEndsTheGameWhenTimeRunsOut() {
    Open();
    random_->script = {4};
    dialogs_->names = {QString::fromUtf8("Борис")};
    W().NewGame();
    ClickColumn(3);
    QVERIFY(W().findChild<QTimer*>("clock")->isActive());
    W().OnClockTick();
    QCOMPARE(Text("timeLeft"), QString("2:59"));
    for (int tick = 2; tick < 180; ++tick) W().OnClockTick();
    QVERIFY(dialogs_->boxes.isEmpty());
    W().OnClockTick();
    QCOMPARE(dialogs_->boxes, QStringList{QString::fromUtf8(
                                  "info: Время игры вышло.\r\nВам удалось набрать 250 очков!")});
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
    W().results_window().show();
    QCOMPARE(W().results_window().table()->item(0, 1)->text(), QString("250"));
  }

  // The installed layout: shared skins in one folder, the player's files and own skins in
  // another, which the first result creates.
  void theInstalledLayoutKeepsThePlayersFilesApart() {
    folder_ = std::make_unique<ProgramFolder>();
    ProgramFolder player_skins;  // the player's own copies of both skins, one recoloured
    TempFolder home;
    const std::string data = home / "share/vimbo21/";
    QDir().mkpath(QString::fromStdString(data));
    for (const QString& name : QDir(QString::fromStdString(player_skins.str()))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      QVERIFY(QFile::rename(player_skins.File(name), QString::fromStdString(data) + name));
    }
    // The skin the menu lists first is the first of the player's folder.
    const std::string first = skins::DiscoverSkins(data).at(0);
    const skins::Descriptor descriptor = skins::ReadDescriptor(first).descriptor.value();
    QFile colors(
        QFile::decodeName(skins::SkinFilePath(data, descriptor.folder, "color.ini").c_str()));
    QVERIFY(colors.open(QIODevice::WriteOnly | QIODevice::Truncate));
    colors.write("[COLOR]\r\nTime=00123456\r\n");
    colors.close();

    dialogs_ = std::make_unique<RecordingDialogs>();
    random_ = std::make_unique<ScriptedRandom>();
    ui::VimboApplication::instance()->SetDialogs(dialogs_.get());
    window_ = std::make_unique<ui::MainWindow>(storage::Locations{{folder_->str(), data}, data},
                                               *dialogs_, random_.get());
    window_->show();
    // Each name is listed once, and the player's copy is the one applied.
    QCOMPARE(W().skin_items().size(), skins::DiscoverSkins(folder_->str()).size());
    QCOMPARE(W().findChild<ui::TextElement*>("timeLeft")->color(), QColor(0x56, 0x34, 0x12));

    random_->script = {5};
    dialogs_->names = {QString::fromUtf8("Анна")};
    W().NewGame();
    ClickColumn(1);
    W().EndGame();
    QCOMPARE(storage::ResultsFile(data, std::string(storage::kResultsKey)).ReadAll(),
             (std::vector<storage::ResultsFile::Row>{{"Анна", "250"}}));
    QVERIFY(!QFileInfo::exists(folder_->File("result.21")));
  }

  void aSavedGameLoadsAtItsLevelAndTotal() {
    Open();
    storage::SavedGameFile(folder_->str(), std::string(storage::kSaveKey)).Write(12000, 2);
    Item("loadGame")->trigger();
    QVERIFY(dialogs_->boxes.isEmpty());
    QCOMPARE(W().windowTitle(),
             QString::fromUtf8("Vimbo 21. Уровень сложности: Средний (45 карт)"));
    QCOMPARE(Text("score"), QString("12000"));
    QCOMPARE(Text("cardsLeft"), QString("45"));
    QVERIFY(!Pic("currentCard")->picture().isNull());
    QVERIFY(!QFileInfo::exists(folder_->File("save.21")));
    Item("loadGame")->trigger();
    QCOMPARE(dialogs_->boxes, QStringList{QString::fromUtf8("error: Нет сохраненной игры.")});
  }

  void noValidSkinEndsTheProgram() {
    Open(/*with_skins=*/false);
    QCOMPARE(dialogs_->boxes, QStringList{QString::fromUtf8("error: Ни одного скина не найдено!")});
    QVERIFY(W().start_failed());
    QTRY_VERIFY(!W().isVisible());
  }

  void thePauseDropsInputAndKeepsTheColumnInView() {
    Open();
    Item("speedSlow")->trigger();  // 500 ms
    random_->script = {15, 6};     // a joker completes column 1
    W().NewGame();
    bool checked_during_pause = false;
    QTimer::singleShot(150, this, [&] {
      checked_during_pause = true;
      // The completed column and the mark of 21 stay in view; the clock stands still.
      QCOMPARE(Pic("column1_card1")->picture(), Bank(15 - 1));
      QCOMPARE(Pic("column1_mark")->picture(), Bank(21 + 14));
      QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
      // A click, a shortcut, a menu command, a tick and closing the window all come to nothing.
      ClickColumn(2);
      QTest::keyClick(&W(), Qt::Key_2);
      QTest::keyClick(&W(), Qt::Key_F2);
      W().EndGame();
      W().OnClockTick();
      QVERIFY(!W().close());
    });
    ClickColumn(1);
    QVERIFY(checked_during_pause);
    QVERIFY(W().isVisible());
    QCOMPARE(S().game_active, 1);
    QCOMPARE(S().cards_in_column[2], 0);
    QCOMPARE(Text("score"), QString("150"));  // 50 for the card, 100 for column 1
    QCOMPARE(Text("timeLeft"), QString("3:00"));
    QCOMPARE(Text("cardsLeft"), QString("31"));
    QVERIFY(Pic("column1_card1")->picture().isNull());
    QCOMPARE(Pic("column1_mark")->picture(), Bank(15));
    QVERIFY(W().findChild<QTimer*>("clock")->isActive());
    QVERIFY(dialogs_->boxes.isEmpty());
  }

  void aFileErrorIsShownAndTheProgramGoesOn() {
    Open();
    // A folder where the results file should be: the table cannot be written.
    QVERIFY(QDir().mkdir(folder_->File("result.21")));
    dialogs_->names = {QString::fromUtf8("Анна")};
    random_->script = {5};
    W().NewGame();
    ClickColumn(1);
    Item("endGame")->trigger();
    QTRY_COMPARE(dialogs_->boxes.size(), 2);
    QCOMPARE(dialogs_->boxes[0],
             QString::fromUtf8("info: Игра отменена.\r\nВам удалось набрать 250 очков!"));
    QVERIFY(dialogs_->boxes[1].startsWith("error: "));
    QVERIFY2(dialogs_->boxes[1].contains("result.21"), qPrintable(dialogs_->boxes[1]));
    // The game-over sequence stopped at the failing step: the game is still there, clock stopped.
    QCOMPARE(S().game_active, 1);
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
    Item("newGame")->trigger();
    QCOMPARE(Text("cardsLeft"), QString("32"));
  }

  void theTimeBarAndTheLabelsKeepTheirShape() {
    Open();
    auto* time_bar = W().findChild<ui::TimeBar*>("timeBar");
    QCOMPARE(time_bar->geometry(), QRect(11, 11, 219, 33));
    const std::pair<int, int> bars[] = {{0, 0}, {1, 0}, {90, 109}, {179, 216}, {180, 219}};
    for (const auto& [progress, width] : bars) {
      W().SetTimeBarProgress(progress);
      QCOMPARE(time_bar->BarWidth(), width);
    }
    W().SetTimeBarProgress(90);
    const QImage drawn = time_bar->grab().toImage();
    QCOMPARE(QColor(drawn.pixel(108, 16)), time_bar->fore_color());
    QCOMPARE(QColor(drawn.pixel(109, 16)), time_bar->back_color());

    auto* total = W().findChild<ui::TextElement*>("score");
    auto* time = W().findChild<ui::TextElement*>("timeLeft");
    // The sizes of the first texts in the bold serif (Liberation Serif standing in for Times).
    QCOMPARE(total->geometry(), QRect(453, 7, 18, 40));
    QCOMPARE(time->geometry(), QRect(89, 7, 66, 40));
    const int narrow = total->width();
    W().SetText("score", "123450");
    QVERIFY(total->width() > narrow);
    QCOMPARE(total->geometry().right() + 1, 471);
    W().SetText("timeLeft", "10:00");
    QCOMPARE(time->geometry().topLeft(), QPoint(89, 7));
    QCOMPARE(W().findChild<ui::TextElement*>("cardsLeft")->geometry(), QRect(15, 232, 74, 72));
  }

  void rulesAndAboutLeaveTheClockRunning() {
    Open();
    random_->script = {2};
    W().NewGame();
    ClickColumn(1);
    Item("showRules")->trigger();
    QVERIFY(W().rules_window().isVisible());
    // Whole on its screen, however small the screen or large its scale.
    QVERIFY(W().rules_window().screen()->availableGeometry().contains(
        W().rules_window().frameGeometry()));
    QVERIFY(W().rules_window().text().contains(QString::fromUtf8("Джокер")));
    QCOMPARE(Item("showRules")->shortcut(), QKeySequence(Qt::Key_F1));
    Item("showAbout")->trigger();
    QCOMPARE(dialogs_->boxes.size(), 1);
    const QStringList about = dialogs_->boxes[0].mid(6).split("\r\n");
    QCOMPARE(about.size(), 3);
    QVERIFY(about[0].startsWith("Vimbo 21 " VIMBO21_VERSION " "));
    QVERIFY(about[1].startsWith(QString::fromUtf8("Сайт: ")));
    QVERIFY(about[2].startsWith("E-mail: "));
    QVERIFY(W().findChild<QTimer*>("clock")->isActive());
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
