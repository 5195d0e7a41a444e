// The statistics window over the real main window: its command and key, the figures of games
// played through the window, Tab and what a screen reader reads, "Сбросить" asking first, a file
// kept aside or not writable, and the chart, its words and its pixels.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "board/board.h"
#include "engine/statistics_log.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "storage/statistics_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame/vimbo_application.h"
#include "ui/language/numbers.h"
#include "ui/main_window.h"
#include "ui/windows/statistics_chart.h"
#include "ui/windows/statistics_window.h"

using ui_testing::RecordingDialogs;

Q_DECLARE_METATYPE(std::vector<std::int32_t>)

namespace {

// Text with "~" where the window puts a no-break space (in numbers, before "%").
QString Nb(const char* utf8) { return QString::fromUtf8(utf8).replace('~', QChar(0x00A0)); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a screen reader is told a widget or a table cell is.
QString NameOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name) : QString("(none)");
}

}  // namespace

class StatisticsWindowTest : public QObject {
  Q_OBJECT

 private:
  ui::MainWindow& W() { return *test_.window; }
  RecordingDialogs& Boxes() { return *test_.dialogs; }
  QAction* Item(const char* name) { return W().findChild<QAction*>(name); }
  std::string Folder() { return test_.folder->str(); }
  void Click(int column) { W().ColumnClick(column); }

  // Three cards bust each column; the twelfth locks the fourth: 3000 points.
  void PlayAllLocked() {
    test_.random->script = {10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8};
    W().NewGame();
    for (int column = 1; column <= 4; ++column) {
      for (int card = 0; card < 3; ++card) Click(column);
    }
  }
  // One card and the whole clock: 250 points in 180 seconds.
  void PlayTimeUp() {
    test_.random->script = {4};
    W().NewGame();
    Click(3);
    for (int tick = 0; tick < 180; ++tick) W().OnClockTick();
  }

  ui_testing::TestWindow test_;

 private slots:
  void init() {
    test_.Open();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
  }
  void cleanup() { test_.Close(); }

  // "Игра → Статистика..." with Ctrl+T, modal as the results are: the clock of a running level
  // waits while it is open, and goes on when Escape closes it.
  void theCommandOpensTheWindowAndTheClockWaits() {
    QCOMPARE(Item("showStatistics")->text(), QString::fromUtf8("&Статистика..."));
    QCOMPARE(Item("showStatistics")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    test_.random->script = {4, 5};
    W().NewGame();
    Click(1);
    auto* clock = W().findChild<QTimer*>("clock");
    QVERIFY(clock->isActive());
    bool looked = false;
    ui_testing::ActOnNextModal<ui::StatisticsWindow>(this, [&](ui::StatisticsWindow& window) {
      QCOMPARE(&window, &W().statistics_window());
      QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
      QVERIFY(window.isModal());
      QTRY_VERIFY(W().paused());
      QVERIFY(!clock->isActive());
      QCOMPARE(window.focusWidget(), window.findChild<QWidget*>("okButton"));
      looked = true;
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    QTest::keyClick(&W(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(looked);
    QVERIFY(!W().statistics_window().isVisible());
    W().activateWindow();
    QTRY_VERIFY(!W().paused());
    QVERIFY(clock->isActive());
  }

  void theFiguresAreThoseOfTheGamesPlayed() {
    PlayAllLocked();
    PlayTimeUp();
    // A game with a hint, shown apart and counted in none of the figures above.
    test_.random->script = {4};
    W().NewGame();
    W().Hint();
    QTRY_VERIFY(W().hint_column() != 0);
    Click(W().hint_column());
    W().EndGame();
    ui::StatisticsWindow& window = W().statistics_window();
    window.show();
    const QStringList figures = ui_testing::Rows(window.figures());
    QCOMPARE(figures.size(), 16);
    QCOMPARE(figures.mid(13),
             QStringList({Nb("Игр с подсказками | 1"), Nb("Лучший результат с подсказками | 250"),
                          Nb("Средний результат с подсказками | 250")}));
    QCOMPARE(figures[0], QString::fromUtf8("Сыграно игр | 2"));
    QCOMPARE(figures[1], Nb("Время вышло | 1 (50~%)"));
    QCOMPARE(figures[2], Nb("Все столбцы заблокированы | 1 (50~%)"));
    QCOMPARE(figures[3], Nb("Пройдены все уровни | 0 (0~%)"));
    QCOMPARE(figures[4], Nb("Закончены досрочно | 0 (0~%)"));
    QVERIFY2(figures[5].startsWith(Nb("Лучший результат | 3~000 (")), qPrintable(figures[5]));
    QCOMPARE(figures[6], Nb("Средний результат | 1~625"));
    QCOMPARE(figures[7], QString::fromUtf8("Столбцов собрано по 21 | 0"));
    QCOMPARE(figures[9], QString::fromUtf8("Столбцов заблокировано | 4"));
    QCOMPARE(figures[10], QString::fromUtf8("Сыграно джокеров | 0"));
    QCOMPARE(figures[11], QString::fromUtf8("Выложено карт | 13"));
    QCOMPARE(figures[12], QString::fromUtf8("Время в игре | 3 мин 00 с"));
    QCOMPARE(
        ui_testing::Rows(window.levels()),
        QStringList({Nb("1, простой | 2 (100~%) | 3~000 | 3 мин 00 с"),
                     Nb("2, средний | 0 (0~%) | — | 0 с"), Nb("3, сложный | 0 (0~%) | — | 0 с"),
                     Nb("4, сверхсложный | 0 (0~%) | — | 0 с")}));
    QCOMPARE(window.chart()->totals(), (std::vector<std::int32_t>{3000, 250}));
  }

  // Each time of a level has its figures: the window shows those of the game under way, or with
  // none, of the time chosen for the next.
  void theWindowShowsTheLevelTimePlayed() {
    PlayTimeUp();
    W().SetLevelTime(0);
    PlayAllLocked();
    QStringList seen;
    auto look = [&] {
      ui_testing::ActOnNextModal<ui::StatisticsWindow>(this, [&](ui::StatisticsWindow& window) {
        QCOMPARE(&window, &W().statistics_window());
        QTRY_VERIFY(window.isVisible());
        seen << window.findChild<QLabel*>("levelTime")->text() + " / " +
                    ui_testing::Rows(window.figures())[0];
        window.reject();
      });
      W().ShowStatistics();
    };
    look();
    W().SetLevelTime(360);
    look();
    test_.random->script = {4, 5};
    W().NewGame();
    W().SetLevelTime(180);
    look();  // the six-minute game under way
    W().EndGame();
    look();
    QCOMPARE(seen, QStringList({QString::fromUtf8("Время на каждый уровень: без ограничения / "
                                                  "Сыграно игр | 1"),
                                QString::fromUtf8("Время на каждый уровень: 6 мин 00 с / "
                                                  "Сыграно игр | 0"),
                                QString::fromUtf8("Время на каждый уровень: 6 мин 00 с / "
                                                  "Сыграно игр | 0"),
                                QString::fromUtf8("Время на каждый уровень: 3 мин 00 с / "
                                                  "Сыграно игр | 1")}));
  }

  // Tab reaches each part from "OK", where the window opens, and each reads with its label: the
  // tables by their names and each figure with what it counts, the chart as its words.
  void everyPartIsReachedByTabAndReadsWithItsLabel() {
    PlayTimeUp();
    ui::StatisticsWindow& window = W().statistics_window();
    window.show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
    QWidget* ok = window.findChild<QWidget*>("okButton");
    QWidget* reset = window.findChild<QWidget*>("resetButton");
    QCOMPARE(window.focusWidget(), ok);
    const QList<QWidget*> order = {window.figures(), window.levels(), window.chart(), reset, ok};
    const QStringList names = {QString::fromUtf8("Итоги игр"), QString::fromUtf8("Уровни"),
                               QString::fromUtf8("График результатов"),
                               QString::fromUtf8("Сбросить"), "OK"};
    for (qsizetype n = 0; n < order.size(); ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[n]);
      QCOMPARE(NameOf(order[n]), names[n]);
    }
    QCOMPARE(window.chart()->accessibleDescription(), QString::fromUtf8("последняя игра: 250"));
    QAccessibleInterface* figures = QAccessible::queryAccessibleInterface(window.figures());
    QVERIFY(figures->tableInterface() != nullptr);
    // A screen reader reads a row whole: its label, or its level, is said once.
    auto row = [](QAccessibleInterface* face, int row) {
      QStringList cells;
      QAccessibleTableInterface* table = face->tableInterface();
      for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->cellAt(row, column)->text(QAccessible::Name);
      }
      return cells;
    };
    QCOMPARE(row(figures, 0), (QStringList{QString::fromUtf8("Сыграно игр"), "1"}));
    QCOMPARE(row(figures, 1), (QStringList{QString::fromUtf8("Время вышло"), Nb("1 (100~%)")}));
    QAccessibleInterface* levels = QAccessible::queryAccessibleInterface(window.levels());
    QCOMPARE(row(levels, 0),
             (QStringList{QString::fromUtf8("Уровень 1, простой"), Nb("игр: 1 (100~%)"),
                          QString::fromUtf8("лучший счёт: 250"),
                          QString::fromUtf8("время: 3 мин 00 с")}));
  }

  // "Сбросить" asks, its default being to keep them; only a yes forgets the games, in the window
  // and in the file.
  void resetAsksFirst() {
    PlayTimeUp();
    ui::StatisticsWindow& window = W().statistics_window();
    window.show();
    const std::string file = Folder() + "statistics.21";
    const std::string before = ReadBytes(file);
    Boxes().boxes.clear();
    Boxes().confirm = false;
    QTest::mouseClick(window.findChild<QPushButton*>("resetButton"), Qt::LeftButton);
    QCOMPARE(Boxes().boxes,
             QStringList{QString::fromUtf8("question: Сбросить статистику игр с этим временем "
                                           "уровня? Они будут забыты, и вернуть их будет нельзя. "
                                           "[Сбросить]")});
    QCOMPARE(ui_testing::Rows(window.figures())[0], QString::fromUtf8("Сыграно игр | 1"));
    QCOMPARE(ReadBytes(file), before);

    Boxes().confirm = true;
    QTest::mouseClick(window.findChild<QPushButton*>("resetButton"), Qt::LeftButton);
    QCOMPARE(Boxes().boxes.size(), 2);
    QCOMPARE(ui_testing::Rows(window.figures())[0], QString::fromUtf8("Сыграно игр | 0"));
    QVERIFY(window.chart()->totals().empty());
    QCOMPARE(storage::StatisticsFile(Folder()).Read().statistics, storage::Statistics{});
  }

  // "Сбросить" forgets the games with hints of the level time shown as well, and only those.
  void resetForgetsTheGamesWithHintsToo() {
    auto play_with_a_hint = [&] {
      test_.random->script = {4};
      W().NewGame();
      W().Hint();
      QTRY_VERIFY(W().hint_column() != 0);
      Click(W().hint_column());
      W().EndGame();
    };
    W().SetLevelTime(360);
    play_with_a_hint();
    W().SetLevelTime(180);
    play_with_a_hint();
    storage::StatisticsFile hinted(Folder(), storage::FileSystem::Default(),
                                   storage::kHintedFileName, storage::kHintedThisVersionFileName);
    QCOMPARE(hinted.Read().statistics.Of(180).games, 1);
    ui::StatisticsWindow& window = W().statistics_window();
    window.SetLevelTime(180);
    window.show();
    QCOMPARE(ui_testing::Rows(window.figures())[13], QString::fromUtf8("Игр с подсказками | 1"));
    Boxes().confirm = true;
    QTest::mouseClick(window.findChild<QPushButton*>("resetButton"), Qt::LeftButton);
    QCOMPARE(ui_testing::Rows(window.figures())[13], QString::fromUtf8("Игр с подсказками | 0"));
    const storage::Statistics left = hinted.Read().statistics;
    QCOMPARE(left.Of(180).games, 0);
    QCOMPARE(left.Of(360).games, 1);
  }

  // A file that cannot be read is kept aside when the window finds it, and told once.
  void aDamagedFileIsKeptAsideAndToldOnce() {
    std::filesystem::create_directory(Folder() + "statistics.21");
    ui::StatisticsWindow& window = W().statistics_window();
    window.show();
    const QString told =
        "info: " + QString::fromStdString(engine::SetAsideText(Folder() + "statistics.21",
                                                               Folder() + "statistics.21.damaged"));
    QTRY_COMPARE(Boxes().boxes, QStringList{told});
    QVERIFY(std::filesystem::is_directory(Folder() + "statistics.21.damaged"));
    QCOMPARE(ui_testing::Rows(window.figures())[0], QString::fromUtf8("Сыграно игр | 0"));
    window.hide();
    window.show();
    QTest::qWait(50);
    QCOMPARE(Boxes().boxes, QStringList{told});
  }

  // Statistics that cannot be written show the error box of the stored files; the game's end
  // goes on, and the result is entered.
  void aFileThatCannotBeWrittenStillOffersTheResult() {
    // A folder where the lock file must be: nothing can be written.
    std::filesystem::create_directory(Folder() + ".statistics.21.lock");
    Boxes().names = {QString::fromUtf8("Анна")};
    PlayTimeUp();
    QCOMPARE(Boxes().boxes.size(), 2);
    QCOMPARE(Boxes().boxes[0],
             QString::fromUtf8("info: Время игры вышло.\r\nВам удалось набрать 250 очков!"));
    QCOMPARE(Boxes().boxes[1], QString::fromUtf8("error: Не удалось заблокировать файл \"") +
                                   QString::fromStdString(Folder() + ".statistics.21.lock") +
                                   QString::fromUtf8("\": это папка, а не файл."));
    QCOMPARE(Boxes().names_asked, 1);
    QCOMPARE(storage::ResultsFile(Folder(), std::string(storage::kResultsKey)).ReadAll().size(),
             1u);
    QCOMPARE(W().game().state().game_active, 0);
  }

  void theChartTellsWhatItShows_data() {
    QTest::addColumn<std::vector<std::int32_t>>("totals");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << std::vector<std::int32_t>{} << QString::fromUtf8("игр ещё не было");
    QTest::newRow("one") << std::vector<std::int32_t>{12500} << Nb("последняя игра: 12~500");
    QTest::newRow("two, the first best of equals")
        << std::vector<std::int32_t>{900, 900}
        << Nb("последние 2 игры: от 900 до 900, в среднем 900, лучший результат в игре 1");
    std::vector<std::int32_t> twelve = {2500, 3000,  9000,  11000, 12000, 14000,
                                        8000, 15000, 24550, 9000,  14350, 12000};
    QTest::newRow("twelve") << twelve
                            << Nb("последние 12 игр: от 2~500 до 24~550, в среднем 11~200, "
                                  "лучший результат в игре 9");
    std::vector<std::int32_t> twenty_one(21, 100);
    twenty_one[20] = -1000000;
    QTest::newRow("twenty-one, one below zero")
        << twenty_one
        << Nb("последняя 21 игра: от -1~000~000 до 100, в среднем -47~524, лучший результат в "
              "игре 1");
  }

  void theChartTellsWhatItShows() {
    QFETCH(std::vector<std::int32_t>, totals);
    QFETCH(QString, words);
    QCOMPARE(ui::ChartDescription(totals), words);
  }

  // The chart has no pixel between its colours, at scale 1 and 2: the bars, the frame, the zero
  // line and the dashed average fill whole pixels in the window's colours.
  void theChartIsCrispAtEveryWholeScale() {
    ui::StatisticsChart chart(nullptr);
    chart.resize(chart.sizeHint());
    chart.SetTotals({2500, 3000, 9000, -1200, 24550, 9000});
    const QPalette& colours = chart.palette();
    const QSet<QRgb> allowed = {
        colours.color(QPalette::Base).rgb(), colours.color(QPalette::Mid).rgb(),
        colours.color(QPalette::Dark).rgb(), colours.color(QPalette::Highlight).rgb(),
        colours.color(QPalette::Text).rgb()};
    QCOMPARE(allowed.size(), 5);
    // Above the legend, whose words are drawn smooth.
    const QRect plot(0, 0, chart.width(), chart.height() - chart.fontMetrics().height() - 12);
    for (const int scale : {1, 2}) {
      QImage image(chart.size() * scale, QImage::Format_RGB32);
      image.setDevicePixelRatio(scale);
      chart.render(&image);
      QSet<QRgb> seen;
      for (int y = 0; y < plot.height() * scale; ++y) {
        for (int x = 0; x < plot.width() * scale; ++x) {
          const QRgb pixel = image.pixel(x, y);
          QVERIFY2(
              allowed.contains(pixel),
              qPrintable(
                  QString("scale %1: %2 at %3,%4").arg(scale).arg(pixel, 0, 16).arg(x).arg(y)));
          seen.insert(pixel);
        }
      }
      QCOMPARE(seen, allowed);  // every part drawn
    }
  }

  void durationsReadAsTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64{0} << QString::fromUtf8("0 с");
    QTest::newRow("seconds") << qint64{45} << QString::fromUtf8("45 с");
    QTest::newRow("a level") << qint64{180} << QString::fromUtf8("3 мин 00 с");
    QTest::newRow("an hour") << qint64{3600} << QString::fromUtf8("1 ч 00 мин 00 с");
    QTest::newRow("days") << qint64{1234567} << QString::fromUtf8("342 ч 56 мин 07 с");
  }

  void durationsReadAsTime() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ui::Duration(seconds), text);
  }
};

int main(int argc, char** argv) {
  // The best total's date as the test expects it, whatever the machine's zone.
  setenv("TZ", "UTC", 1);
  tzset();
  ui::VimboApplication app(argc, argv);
  StatisticsWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "statistics_window_test.moc"
