// The board and the statistics window in English, as a player whose language is English meets
// them: what a screen reader finds and is told, the counts with English plurals (chosen by the
// Russian form the code picks, so a Russian "one" like 21 must still read "21 points"), and the
// statistics' words and numbers. Russian is what the other window tests check.
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "engine/board_view.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_widget.h"
#include "ui/board/column_item.h"
#include "ui/board/pause_cover.h"
#include "ui/board/time_bar.h"
#include "ui/frame/vimbo_application.h"
#include "ui/language/numbers.h"
#include "ui/main_window.h"
#include "ui/speech/announcer.h"
#include "ui/speech/spoken_texts.h"
#include "ui/windows/statistics_chart.h"
#include "ui/windows/statistics_window.h"

// The data tables carry these types in their columns, so addColumn and QFETCH need them known to
// Qt's metatype system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(engine::Column)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

namespace {

// One letter from U+0400 to U+04FF is enough. The expression is static, so it is compiled once
// however many strings are checked.
bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

// Every name, value and description under face, each as "name | value | description".
void Texts(QAccessibleInterface* face, QStringList& texts) {
  // Empty parts keep their separators, so a label with neither value nor description reads "Score:
  // 50 |  | ". The expected strings below rely on that exact spacing.
  texts << face->text(QAccessible::Name) + " | " + face->text(QAccessible::Value) + " | " +
               face->text(QAccessible::Description);
  // Goes depth first: a widget's own line comes before those of its children, all gathered in the
  // one list.
  for (int n = 0; n < face->childCount(); ++n) Texts(face->child(n), texts);
}

// Returns the offending strings in their order, repeats included; an empty list is what the tests
// demand.
QStringList CyrillicOf(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) {
    if (HasCyrillic(text)) found << text;
  }
  return found;
}

}  // namespace

// QTest calls init and cleanup around each test function, and around each row of a data-driven
// one, so no test inherits a game or a window from another. The helpers below dereference the
// window and hold only between those two calls.
class BoardLanguageTest : public QObject {
  Q_OBJECT

 private:
  ui_testing::TestWindow test_;
  // Kept for as long as the window is open: a QTranslator that is destroyed takes itself out of
  // the application, and later lookups would no longer find the English.
  std::unique_ptr<QTranslator> english_;

  ui::MainWindow& W() { return *test_.window; }
  // Looked up by object name on every call, because init opens the window anew for each test.
  ui::BoardWidget& Board() { return *W().findChild<ui::BoardWidget*>("board"); }
  QString Told() { return W().findChild<ui::Announcer*>("announcer")->accessibleName(); }
  QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }

 private slots:
  // English before the window is made, as at the start of the program.
  void init() {
    english_ = ui_testing::Speak("en");
    test_.Open();
  }
  void cleanup() {
    // The window goes first, while its translator is still installed; the other order would change
    // the language under an open window.
    test_.Close();
    english_.reset();
  }

  void theBoardReadsInEnglish() {
    // The cards in the order dealt, 14 being the ace. The first click places the 10 and turns up
    // the 6, the second places the 6 and turns up the ace, the third places the ace and turns up
    // the 5.
    test_.random->script = {10, 6, 14, 5};
    W().NewGame();
    W().ColumnClick(1);
    QCOMPARE(Told(), QString("Column 1: 10 points, 1 card. Card: six, 6"));

    QStringList texts;
    Texts(QAccessible::queryAccessibleInterface(&Board()), texts);
    QCOMPARE(CyrillicOf(texts), QStringList());
    for (const char* expected :
         {"Game board |  | ", "Score: 50 |  | ", "Time: 3:00 |  | ", "Time left | 3:00 | 3:00",
          "In the deck: 31 |  | ", "Card: six, 6 |  | ", "Column 1: 10 points, 1 card |  | ",
          "Column 2: empty |  | ", "Paused |  | The game resumes when you return to its window"}) {
      // Compares whole entries, not parts of them, so a missing separator or an added description
      // fails too; the message names the text that was not found.
      QVERIFY2(texts.contains(QString(expected)), expected);
    }

    // An ace that counts 11.
    W().ColumnClick(2);
    QCOMPARE(Told(), QString("Column 2: 6 points, 1 card. Card: ace, 1 or 11"));
    W().ColumnClick(2);
    // 6 and an ace counted as 11 make 17. This reads the column's own accessible name, which
    // leaves out the next card that the announcer adds.
    QCOMPARE(NameOf(&Board().column_item(2)), QString("Column 2: 17 points, ace as 11, 2 cards"));

    // A level without a limit shows the time played.
    Board().time_bar().SetClock(5, storage::kNoTimeLimit);
    // The clock is set on the bar itself, so no game at such a level is needed; the name was "Time
    // left" while there was a limit.
    QCOMPARE(NameOf(&Board().time_bar()), QString("Time played"));
  }

  // The cover of a pause, the player's and the window's, and the keys that do nothing.
  void thePauseReadsInEnglish() {
    ui::PauseCover& cover = Board().pause_cover();
    // These two texts come from free functions and can be checked before any game starts. The
    // column number passed does not appear in this one.
    QCOMPARE(ui::RefusalText(engine::Refusal::kNoGame, 1), QString("No game: F2 for a new game"));
    QCOMPARE(ui::PausedKeyText(), QString("Paused: press P to resume"));
    test_.random->script = {4, 5};
    W().NewGame();
    W().ColumnClick(1);
    QTest::keyClick(&W(), Qt::Key_P);
    QVERIFY(W().players_pause());
    QVERIFY(cover.isVisible());
    // Fetched once and asked again after the cover changes, so the description has to follow the
    // cover's current state.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&cover);
    QCOMPARE(face->text(QAccessible::Name), QString("Paused"));
    QCOMPARE(face->text(QAccessible::Description),
             QString("Press P or Pause, or click, to resume"));
    // Told to the cover alone, which gives the words of the window's pause without having to take
    // the focus away from the window.
    cover.SetPlayersPause(false);
    QCOMPARE(face->text(QAccessible::Description),
             QString("The game resumes when you return to its window"));
  }

  // The column's counts take the English plural whichever Russian form picked the text.
  void countsTakeTheirEnglishPlural_data() {
    QTest::addColumn<engine::Column>("state");
    QTest::addColumn<QString>("told");
    QTest::newRow("one, one") << engine::Column{.total = 1, .cards = 1}
                              << "Column 3: 1 point, 1 card";
    QTest::newRow("Russian few") << engine::Column{.total = 4, .cards = 2}
                                 << "Column 3: 4 points, 2 cards";
    QTest::newRow("Russian many") << engine::Column{.total = 11, .cards = 5}
                                  << "Column 3: 11 points, 5 cards";
    // Russian uses its singular after 21, as after 1, while English says "points"; choosing the
    // word by the Russian form alone would give "21 point".
    QTest::newRow("Russian one, English many")
        << engine::Column{.total = 21, .cards = 3} << "Column 3: 21 points, 3 cards";
    // The number of cards is left at its default, and the text then drops the count of cards
    // altogether.
    QTest::newRow("a joker alone") << engine::Column{.total = 21} << "Column 3: 21 points";
    // A locked column tells no points, only that it is bust and how many cards it holds.
    QTest::newRow("locked") << engine::Column{.cards = 3, .locked = true}
                            << "Column 3: locked, bust, 3 cards";
  }
  void countsTakeTheirEnglishPlural() {
    QFETCH(engine::Column, state);
    QFETCH(QString, told);
    QCOMPARE(ui::ColumnText(3, state), told);
  }

  void theChartTellsWhatItShowsInEnglish_data() {
    QTest::addColumn<std::vector<std::int32_t>>("totals");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << std::vector<std::int32_t>{} << "no games yet";
    QTest::newRow("one") << std::vector<std::int32_t>{12500} << "last game: 12,500";
    // (900 + 1900) / 2 = 1,400. Games are numbered from 1 within those shown, so the second value
    // is game 2.
    QTest::newRow("two") << std::vector<std::int32_t>{900, 1900}
                         << "last 2 games: from 900 to 1,900, average 1,400, best in game 2";
    // Twenty games of 100 and one of -1,000,000 add up to -998,000; divided by 21 that is
    // -47,523.8, rounded to -47,524. The twenty equal bests also show that the earliest of them is
    // named.
    std::vector<std::int32_t> twenty_one(21, 100);
    twenty_one[20] = -1000000;
    QTest::newRow("twenty-one, a Russian one")
        << twenty_one << "last 21 games: from -1,000,000 to 100, average -47,524, best in game 1";
  }
  void theChartTellsWhatItShowsInEnglish() {
    QFETCH(std::vector<std::int32_t>, totals);
    QFETCH(QString, words);
    QCOMPARE(ui::ChartDescription(totals), words);
  }

  void durationsReadInEnglish() {
    QCOMPARE(ui::Duration(0), QString("0 s"));
    QCOMPARE(ui::Duration(180), QString("3 min 00 s"));
    // 1,000 full hours leave 67 seconds, which is 1 min 07 s. Units after the first are padded to
    // two digits, and the hours are grouped by thousands.
    QCOMPARE(ui::Duration(3600 * 1000 + 67), QString("1,000 h 01 min 07 s"));
  }

  void theStatisticsWindowIsInEnglish() {
    // Three cards bust each column: 3000 points; then one card and the whole clock: 250.
    test_.random->script = {10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8};
    W().NewGame();
    // Each column takes its three cards before the next is begun, so the twelve clicks use the
    // twelve scripted cards in order.
    for (int column = 1; column <= 4; ++column) {
      for (int card = 0; card < 3; ++card) W().ColumnClick(column);
    }
    test_.random->script = {4};
    W().NewGame();
    W().ColumnClick(3);
    // The ticks are called directly, one for each second of the level's 3 minutes, so the clock
    // runs out without any real waiting.
    for (int tick = 0; tick < 180; ++tick) W().OnClockTick();

    ui::StatisticsWindow& window = W().statistics_window();
    window.show();
    QCOMPARE(window.windowTitle(), QString("Statistics"));
    QCOMPARE(window.findChild<QLabel*>("levelTime")->text(), QString("Time per level: 3 min 00 s"));
    const QStringList figures = ui_testing::Rows(window.figures());
    // The checks below pick rows by position, so a figure added or moved means changing their
    // indexes as well.
    QCOMPARE(figures.size(), 16);
    QCOMPARE(figures[0], QString("Games played | 2"));
    // Rows 13 to 15, the last three. No hint was taken in either game, so the count is 0 and the
    // totals show a dash rather than a zero.
    QCOMPARE(figures.mid(13), QStringList({"Games with hints | 0", "Best total with hints | —",
                                           "Average total with hints | —"}));
    QCOMPARE(figures[1], QString("Time ran out | 1 (50%)"));
    // The day as English readers write it, the month by name: "7 Mar 2026, 14:05".
    static const QRegularExpression best(
        R"(^Best score \| 3,000 \(\d{1,2} [A-Z][a-z]{2} \d{4}, \d\d:\d\d\)$)");
    // Matched by pattern because the date and time are those of the test run; only the score and
    // the form of the date are fixed.
    QVERIFY2(best.match(figures[5]).hasMatch(), qPrintable(figures[5]));
    // (3,000 + 250) / 2 = 1,625, the same average the chart tells further down.
    QCOMPARE(figures[6], QString("Average score | 1,625"));
    QCOMPARE(figures[12], QString("Time played | 3 min 00 s"));
    // Both games were played at level 1, so the other levels show a dash for a best score they do
    // not have.
    QCOMPARE(ui_testing::Rows(window.levels()),
             QStringList({"1, easy | 2 (100%) | 3,000 | 3 min 00 s", "2, medium | 0 (0%) | — | 0 s",
                          "3, hard | 0 (0%) | — | 0 s", "4, very hard | 0 (0%) | — | 0 s"}));
    QAccessibleInterface* levels = QAccessible::queryAccessibleInterface(window.levels());
    // Read as a row, the level named once.
    QCOMPARE(levels->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QString("Level 1, easy"));
    QCOMPARE(levels->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
             QString("best level score: 3,000"));
    QCOMPARE(window.chart()->accessibleDescription(),
             QString("last 2 games: from 250 to 3,000, average 1,625, best in game 1"));

    // Everything the window shows or a screen reader finds in it, headers and cells alike.
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) texts << button->text();
    // Header texts are gathered separately from the rows; every column of both tables must have a
    // header item, since its text is read without a check.
    for (const QTableWidget* table : {window.figures(), window.levels()}) {
      for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->horizontalHeaderItem(column)->text();
      }
      texts << ui_testing::Rows(table);
    }
    Texts(QAccessible::queryAccessibleInterface(&window), texts);
    QCOMPARE(CyrillicOf(texts), QStringList());

    // Emptied first, so that the comparison sees only what the reset button asks.
    test_.dialogs->boxes.clear();
    window.findChild<QPushButton*>("resetButton")->click();
    QCOMPARE(test_.dialogs->boxes,
             QStringList{"question: Reset the statistics of the games at this level time? They "
                         "will be forgotten for good. [Reset]"});
  }
};

int main(int argc, char** argv) {
  // Made before the test object and so destroyed after it: the test's members include a window and
  // a translator, which need a living application.
  ui::VimboApplication app(argc, argv);
  BoardLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "board_language_test.moc"
