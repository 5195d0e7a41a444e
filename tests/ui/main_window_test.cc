// The main window with the real default skins: start-up, clicks, menus, skins, a whole game to
// the results window, the saved game, the pause, and the error box.
#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <stdexcept>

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
#include "ui/board/pause_cover.h"
#include "ui/board/picture_element.h"
#include "ui/board/text_element.h"
#include "ui/board/time_bar.h"
#include "ui/frame/vimbo_application.h"
#include "ui/main_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/rules_window.h"

using ui_testing::ProgramFolder;
using ui_testing::RecordingDialogs;

namespace {

constexpr char kLevel1Caption[] = "Vimbo 21. Уровень сложности: Простой (32 карты)";

// A point inside each column's slot area, in board coordinates, to click a column by.
QPoint ColumnPoint(int column) { return QPoint(board::ColumnLeft(column) + 36, 200); }

using imaging::ColorFromNumber;

skins::SkinColors ColorsOfSkin(const std::string& folder, const std::string& descriptor_path) {
  const skins::SkinDescriptor descriptor =
      skins::ReadDescriptor(descriptor_path).descriptor.value();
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
  // A click on a column, and the wait of a column it completes, as a player waits it out.
  void ClickColumn(int column) {
    ClickBoard(ColumnPoint(column));
    QTRY_VERIFY(!W().game().waiting());
  }
  // A careful player places the cards of level 1 until a box shows or the level changes.
  void PlayFirstDeckOut() {
    for (int card = 0; card < 40 && dialogs_->boxes.isEmpty() && S().level == 1; ++card) {
      ColumnsLook columns;
      for (int c = 1; c <= board::kColumns; ++c) {
        columns[c] = {S().column_total[c], S().cards_in_column[c], S().column_locked[c]};
      }
      W().ColumnClick(CarefulColumn(columns, S().current_kind));
    }
  }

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
      QCOMPARE(ui_testing::WithoutAccessKey(item->text()),
               QString::fromStdString(skins::SkinName(found[i])).replace("&", "&&"));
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
    QVERIFY(Item("offerLowResults")->isChecked());
    QVERIFY(W().OffersResultsBelow15000());
    Item("offerLowResults")->trigger();
    QVERIFY(!Item("offerLowResults")->isChecked());
    QVERIFY(!W().OffersResultsBelow15000());
    Item("offerLowResults")->trigger();
    QVERIFY(W().OffersResultsBelow15000());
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
    // What the board shows is shown in the new skin: no picture of the old one is left.
    QVERIFY(Pic("column1_card1")->picture() != card);
    QCOMPARE(Pic("column1_card1")->picture(), Bank(9 - 1));
    QVERIFY(Pic("column1_mark")->picture() != mark);
    QCOMPARE(Pic("column1_mark")->picture(), Bank(9 + 14));
    QCOMPARE(Pic("column2_mark")->picture(), Bank(15));
    QVERIFY(Pic("currentCard")->picture() != current);
    QVERIFY(Pic("column1_card2")->picture().isNull());
    random_->script = {2};
    ClickColumn(2);
    QCOMPARE(Pic("column1_card1")->picture(), Bank(9 - 1));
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
      if (ui_testing::WithoutAccessKey(skin_item->text()) == caption) item = skin_item;
    }
    QVERIFY(item != nullptr);
    item->trigger();
    QVERIFY(dialogs_->boxes.isEmpty());
    QVERIFY(item->isChecked());
  }

  void aGamePlayedToItsEndIsRecordedAndShown() {
    Open();
    // Three cards bust each column: 10 + 10 + 9 or 8. The twelfth placement locks the fourth.
    random_->script = {10, board::kJackKind, 9, board::kQueenKind, board::kKingKind, 9,
                       10, board::kJackKind, 8, board::kQueenKind, board::kKingKind, 8};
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
    QCOMPARE(S().game_active, false);

    ui::ResultsWindow& results = W().results_window();
    results.show();
    const QAbstractItemModel* list = results.table()->model();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->index(0, 0).data().toString(), QString::fromUtf8("Анна"));
    QCOMPARE(list->index(0, 1).data().toString(), QString("3000"));
    QCOMPARE(list->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Имя"));
    QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Результат"));
    // A row reads as a name and its points.
    QCOMPARE(list->index(0, 1).data(Qt::AccessibleTextRole).toString(),
             QString::fromUtf8("3000 очков"));

    // "Очистить" asks first; "Отмена" leaves the table and the file as they were.
    results.set_dialogs(*dialogs_);
    auto bytes = [&] {
      QFile file(folder_->File("result.21"));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    QVERIFY(!before.isEmpty());
    const QString question = QString::fromUtf8(
        "question: Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их "
        "будет нельзя. [Очистить]");
    dialogs_->boxes.clear();
    dialogs_->confirm = false;
    QTest::mouseClick(results.findChild<QWidget*>("clearButton"), Qt::LeftButton);
    QCOMPARE(dialogs_->boxes, QStringList{question});
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(bytes(), before);
    dialogs_->confirm = true;
    QTest::mouseClick(results.findChild<QWidget*>("clearButton"), Qt::LeftButton);
    QCOMPARE(dialogs_->boxes, (QStringList{question, question}));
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
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&results));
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
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&results));
    press(Qt::Key_Return);
    QVERIFY(!results.isVisible());
    QCOMPARE(results.table()->model()->rowCount(), 2);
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
    QCOMPARE(W().results_window().table()->model()->index(0, 1).data().toString(), QString("250"));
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
    const skins::SkinDescriptor descriptor = skins::ReadDescriptor(first).descriptor.value();
    QFile colors(
        QFile::decodeName(skins::SkinFilePath(data, descriptor.folder, "color.ini").c_str()));
    QVERIFY(colors.open(QIODevice::WriteOnly | QIODevice::Truncate));
    colors.write("[COLOR]\r\nTime=00123456\r\n");
    colors.close();

    dialogs_ = std::make_unique<RecordingDialogs>();
    random_ = std::make_unique<ScriptedRandom>();
    ui::VimboApplication::instance()->SetDialogs(dialogs_.get());
    window_ = std::make_unique<ui::MainWindow>(
        storage::Locations{{folder_->str(), data}, data, "", ""}, *dialogs_, random_.get());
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

  void theWaitDropsInputAndKeepsTheColumnInView() {
    Open();
    Item("speedSlow")->trigger();              // 500 ms
    random_->script = {board::kJokerKind, 6};  // a joker completes column 1
    W().NewGame();
    ClickBoard(ColumnPoint(1));
    // The completed column and the mark of 21 stay in view; the clock stands still.
    QVERIFY(W().game().waiting());
    QCOMPARE(Pic("column1_card1")->picture(), Bank(15 - 1));
    QCOMPARE(Pic("column1_mark")->picture(), Bank(21 + 14));
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
    // A click, a shortcut, a menu command, a tick and closing the window all come to nothing.
    ClickBoard(ColumnPoint(2));
    QTest::keyClick(&W(), Qt::Key_2);
    QTest::keyClick(&W(), Qt::Key_F2);
    W().EndGame();
    W().OnClockTick();
    QVERIFY(!W().close());
    QCOMPARE(Text("score"), QString("50"));
    // Then the column is emptied for its bonus, and the clock goes on.
    QTRY_VERIFY(!W().game().waiting());
    QVERIFY(W().isVisible());
    QCOMPARE(S().game_active, true);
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
    QCOMPARE(S().game_active, true);
    QVERIFY(!W().findChild<QTimer*>("clock")->isActive());
    Item("newGame")->trigger();
    QCOMPARE(Text("cardsLeft"), QString("32"));
  }

  // With the test's boxes taken away again, an error is shown in the real box, not through a
  // dangling or null one.
  void withoutDialogsSetTheRealBoxShowsAnError() {
    ui::VimboApplication& app = *ui::VimboApplication::instance();
    app.SetDialogs(nullptr);
    QString shown;
    ui_testing::ActOnNextModal<QMessageBox>(this, [&](QMessageBox& box) {
      shown = box.text();
      box.accept();
    });
    app.Defer(std::make_exception_ptr(std::runtime_error("диск полон")));
    app.ShowPendingError();
    QCOMPARE(shown, QString::fromUtf8("диск полон"));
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

  void rulesAndAboutOpen() {
    Open();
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
  }

  // Each menu has its access keys, none alike; the commands without a key of the game's own
  // have the desktops' usual ones.
  void everyCommandHasAKey() {
    Open();
    const QList<QMenu*> menus = W().findChildren<QMenu*>();
    QVERIFY(menus.size() >= 5);
    auto key_of = [](const QString& caption) {
      const qsizetype amp = caption.indexOf('&');
      return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toLower() : QChar();
    };
    for (QMenu* menu : menus) {
      QString keys;
      for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QChar key = key_of(item->text());
        QVERIFY2(!key.isNull(), qPrintable(item->text()));
        QVERIFY2(!keys.contains(key), qPrintable(item->text()));
        keys += key;
      }
    }
    QString bar_keys;
    for (QAction* menu : W().menuBar()->actions()) bar_keys += key_of(menu->text());
    QCOMPARE(bar_keys, QString::fromUtf8("инс"));
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"newGame", QKeySequence(Qt::Key_F2)},
        {"endGame", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"pause", QKeySequence(Qt::Key_P)},
        {"loadGame", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"showResults", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"quit", QKeySequence(QKeySequence::Quit)},
        {"showRules", QKeySequence(Qt::Key_F1)}};
    for (const auto& [name, keys] : shortcuts) QCOMPARE(Item(name)->shortcut(), keys);
    QVERIFY(Item("pause")->shortcuts().contains(QKeySequence(Qt::Key_Pause)));

    // F10 opens the first menu; Enter or Space on a column places the card there.
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    QTest::keyClick(&W(), Qt::Key_F10);
    QCOMPARE(W().menuBar()->activeAction(), W().menuBar()->actions().first());
    QTRY_VERIFY(W().findChild<QMenu*>("gameMenu")->isVisible());
    W().findChild<QMenu*>("gameMenu")->close();
    random_->script = {2, 3, 4};
    W().NewGame();
    QWidget* column3 = W().findChild<QWidget*>("column3");
    column3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(column3, Qt::Key_Return);
    QTest::keyClick(column3, Qt::Key_Space);
    QCOMPARE(S().cards_in_column[3], 2);
    QCOMPARE(S().column_total[3], 5);
  }

  // The clock waits while the window is away (another window active, minimised, the rules open)
  // and while the player pauses; the board is covered meanwhile and takes no card.
  void theClockWaitsForThePlayer() {
    Open();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    auto* clock = W().findChild<QTimer*>("clock");
    auto* cover = W().findChild<ui::PauseCover*>("pauseCover");
    QAction* pause = Item("pause");
    QVERIFY(!pause->isEnabled());  // no game
    random_->script = {2, 3, 4, 5};
    W().NewGame();
    QVERIFY(!pause->isEnabled());  // no clock before the first card
    pause->trigger();
    QVERIFY(!W().paused());
    ClickColumn(1);
    QVERIFY(clock->isActive());
    QVERIFY(pause->isEnabled());
    W().OnClockTick();
    // The clock runs in earnest between the pauses, and may tick there on a slow machine: the
    // time is taken as each pause begins.
    QString time;

    auto expect_paused = [&](bool players) {
      QTRY_VERIFY(W().paused());
      time = Text("timeLeft");
      QCOMPARE(W().players_pause(), players);
      QCOMPARE(pause->isChecked(), players);
      QVERIFY(!clock->isActive());
      QVERIFY(cover->isVisible());
      // Over the marks, the cards and the current card.
      for (const char* hidden : {"column1_mark", "column1_card1", "column4_card5", "currentCard"}) {
        QVERIFY(cover->geometry().contains(Pic(hidden)->geometry()));
      }
      // Neither a click nor a key places a card, nor does the clock move. (A click on the cover
      // of the player's pause ends it: see below.)
      if (!players) ClickColumn(2);
      QTest::keyClick(&W(), Qt::Key_2);
      W().ColumnClick(3);
      QVERIFY(W().paused());
      W().OnClockTick();
      QCOMPARE(S().cards_in_column[2] + S().cards_in_column[3], 0);
      QCOMPARE(Text("timeLeft"), time);
    };
    auto expect_running = [&] {
      QTRY_VERIFY(!W().paused());
      QVERIFY(clock->isActive());
      QVERIFY(clock->remainingTime() <= 1000);
      QVERIFY(!cover->isVisible());
    };

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    expect_paused(false);
    W().activateWindow();
    expect_running();

    W().showMinimized();
    expect_paused(false);
    W().showNormal();
    W().activateWindow();
    expect_running();

    Item("showRules")->trigger();
    expect_paused(false);
    W().rules_window().close();
    W().activateWindow();
    expect_running();

    // The player's pause outlasts the window's return, and ends at the player's word: P,
    // Pause, the menu item or a click on the cover.
    QTest::keyClick(&W(), Qt::Key_P);
    expect_paused(true);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    expect_paused(true);
    QTest::keyClick(&W(), Qt::Key_Pause);
    expect_running();
    pause->trigger();
    expect_paused(true);
    constexpr qint64 kGrace = 400;  // the window's clock's, for the click that ends its pause
    QElapsedTimer since_cover_click;
    since_cover_click.start();
    QTest::mouseClick(cover, Qt::LeftButton, Qt::NoModifier, cover->rect().center());
    expect_running();
    // A click at once after the pause ends is the one that ended it (unless the machine took
    // longer than the grace to get here); a later one places.
    ClickColumn(4);
    const int first_placed = S().cards_in_column[4];
    QVERIFY2(first_placed == 0 || since_cover_click.elapsed() >= kGrace,
             qPrintable(QString::number(since_cover_click.elapsed()) + " ms"));
    QTest::qWait(kGrace + 100);
    ClickColumn(4);
    QCOMPARE(S().cards_in_column[4], first_placed + 1);

    // A new game clears a pause.
    pause->trigger();
    expect_paused(true);
    W().NewGame();
    QVERIFY(!W().paused());
    QVERIFY(!cover->isVisible());
    QVERIFY(!pause->isChecked());
  }

  // «Без ограничения»: the level still runs after 200 seconds, with the time played on the
  // clock, the bar full and no warning spoken; the deck's end leads to the next level; the
  // game's end offers no result and says why. «3 минуты», checked at start, is the game every
  // other test here plays.
  void aLevelWithoutALimitRunsToItsDeck() {
    Open();
    const char* const times[] = {"levelTime180", "levelTime360", "levelTime0"};
    for (const char* name : times) {
      QVERIFY(Item(name)->actionGroup() != nullptr && Item(name)->actionGroup()->isExclusive());
      QCOMPARE(Item(name)->isChecked(), QString(name) == "levelTime180");
    }
    Item("speedVeryFast")->trigger();
    dialogs_->names = {QString::fromUtf8("Анна")};
    W().NewGame();
    Item("levelTime0")->trigger();
    for (const char* name : times) QCOMPARE(Item(name)->isChecked(), QString(name) == "levelTime0");
    QCOMPARE(S().level_time, 180);  // the game under way keeps its time
    W().NewGame();
    QCOMPARE(Text("timeLeft"), QString("0:00"));
    W().ColumnClick(1);
    for (int tick = 0; tick < 200; ++tick) W().OnClockTick();
    QCOMPARE(Text("timeLeft"), QString("3:20"));
    auto* bar = W().findChild<ui::TimeBar*>("timeBar");
    QCOMPARE(bar->BarWidth(), bar->width());
    QCOMPARE(bar->accessibleName(), QString::fromUtf8("Прошло времени"));
    QVERIFY(!W().findChild<QWidget*>("announcer")->accessibleName().startsWith("Остал"));
    QCOMPARE(S().game_active, 1);
    QVERIFY(dialogs_->boxes.isEmpty());

    PlayFirstDeckOut();
    QCOMPARE(S().level, 2);
    QCOMPARE(dialogs_->boxes.size(), 1);
    QVERIFY(dialogs_->boxes[0].contains(QString::fromUtf8("Вы переходите на следущий уровень!")));
    QVERIFY(!dialogs_->boxes[0].contains(QString::fromUtf8("таблицу")));
    QCOMPARE(Text("timeLeft"), QString("0:00"));
    W().EndGame();
    QCOMPARE(dialogs_->boxes.size(), 2);
    QVERIFY(dialogs_->boxes[1].startsWith(QString::fromUtf8("info: Игра отменена.\r\n")));
    QVERIFY(dialogs_->boxes[1].endsWith(QString::fromUtf8(
        " очков!\r\nИгра без ограничения времени в таблицу результатов не заносится.")));
    QCOMPARE(dialogs_->names_asked, 0);
    QVERIFY(!QFileInfo::exists(folder_->File("result.21")));
  }

  // The box that says the game was saved comes after the save is on disk; a save that fails
  // shows its error instead.
  void theSaveIsWrittenBeforeItIsAnnounced() {
    for (const bool failing : {false, true}) {
      Open();
      if (failing) QVERIFY(QDir().mkdir(folder_->File("save.21")));  // no file can go there
      bool saved_when_box_showed = false;
      dialogs_->on_box = [&] {
        saved_when_box_showed = QFileInfo(folder_->File("save.21")).isFile();
      };
      W().findChild<QAction*>("speedVeryFast")->trigger();
      W().activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&W()));
      W().NewGame();
      // A careful player plays the first deck out (a failed save leaves the game stopped, its
      // error shown once the event under way is over).
      PlayFirstDeckOut();
      QTRY_VERIFY(!dialogs_->boxes.isEmpty());
      if (failing) {
        QCOMPARE(dialogs_->boxes.size(), 1);
        QVERIFY2(dialogs_->boxes[0].startsWith("error: "), qPrintable(dialogs_->boxes[0]));
        QVERIFY(dialogs_->boxes[0].contains("save.21"));
      } else {
        QVERIFY(dialogs_->boxes[0].contains(QString::fromUtf8("Игра автоматически сохранена.")));
        QVERIFY(saved_when_box_showed);
      }
      test_.Close();
    }
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
