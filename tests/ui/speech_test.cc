// What a screen reader player is told, without a window or an accessibility bus: the line said
// after a command, from the calls the board received during it, and the words it is made of.
#include <QList>
#include <QTest>
#include <functional>

#include "engine/board_view.h"
#include "ui/language/counts.h"
#include "ui/speech/move_narration.h"
#include "ui/speech/spoken_texts.h"

namespace {

// One call the board received during a command, passed on to the narration.
using Call = std::function<void(ui::MoveNarration&)>;
using Calls = QList<Call>;

Call Column(int column, engine::ColumnState state) {
  return [=](ui::MoveNarration& n) { n.ColumnChanged(column, state); };
}
Call Card(int kind) {
  return [=](ui::MoveNarration& n) { n.CardChanged(kind); };
}
Call Caption(const char* caption) {
  return [=](ui::MoveNarration& n) { n.CaptionChanged(QString::fromUtf8(caption)); };
}
Call Score(const char* score) {
  return [=](ui::MoveNarration& n) { n.ScoreChanged(QString::fromUtf8(score)); };
}
Call Time(const char* time_left) {
  return [=](ui::MoveNarration& n) { n.TimeLeftChanged(QString::fromUtf8(time_left)); };
}
Call Box() {
  return [](ui::MoveNarration& n) { n.BoxShown(); };
}

// What a new game shows before its first card: the level, four empty columns, the score and
// the time.
Calls NewBoard(const char* caption) {
  return {Caption(caption), Column(1, {}), Column(2, {}), Column(3, {}),
          Column(4, {}),    Score("0"),    Time("3:00")};
}

// The calls of one command, and what the narration then tells.
QString Told(const Calls& calls, ui::MoveNarration& narration) {
  for (const Call& call : calls) call(narration);
  return narration.End();
}

}  // namespace

Q_DECLARE_METATYPE(Calls)

class SpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void eachCommandIsToldAsOneLine_data() {
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<QString>("told");
    const engine::ColumnState full = {.points = 21, .cards = 3};

    QTest::newRow("nothing changed") << Calls{} << "";
    QTest::newRow("a tick") << Calls{Time("2:59")} << "";
    QTest::newRow("a new game") << NewBoard("Vimbo 21. Уровень сложности: Простой (32 карты)") +
                                       Calls{Card(10)}
                                << "Уровень сложности: Простой (32 карты). Карта: десятка, 10";
    QTest::newRow("the hardest level, its caption without a space")
        << NewBoard("Vimbo21. Уровень сложности: Сверхсложный (58 карт)") + Calls{Card(13)}
        << "Уровень сложности: Сверхсложный (58 карт). Карта: король, 10";
    QTest::newRow("a caption without a program name")
        << Calls{Caption("Vimbo 21"), Card(2)} << "Vimbo 21. Карта: двойка, 2";
    QTest::newRow("a board left with no card dealt") << NewBoard("Vimbo 21") + Calls{Card(0)} << "";
    QTest::newRow("a card placed") << Calls{Column(1, {.points = 10, .cards = 1}), Card(6)}
                                   << "Столбец 1: 10 очков, 1 карта. Карта: шестёрка, 6";
    QTest::newRow("the score without a completed column is not told")
        << Calls{Column(1, {.points = 16, .cards = 2}), Score("300"), Card(5)}
        << "Столбец 1: 16 очков, 2 карты. Карта: пятёрка, 5";
    QTest::newRow("an ace that counts 11")
        << Calls{Column(2, {.points = 11, .cards = 1, .aces_as_eleven = 1}), Card(9)}
        << "Столбец 2: 11 очков, туз за 11, 1 карта. Карта: девятка, 9";
    QTest::newRow("a column completed and emptied")
        << Calls{Column(1, full), Column(1, {}), Score("250"), Card(14)}
        << "Столбец 1: 21 очко, 3 карты, собран. Счёт: 250. Карта: туз, 1 или 11";
    QTest::newRow("a joker completes an empty column")
        << Calls{Column(2, {.points = 21}), Column(2, {}), Score("450"), Card(11)}
        << "Столбец 2: 21 очко, собран. Счёт: 450. Карта: валет, 10";
    QTest::newRow("a column locked") << Calls{Column(3, {.cards = 3, .locked = true}), Card(12)}
                                     << "Столбец 3: закрыт, перебор, 3 карты. Карта: дама, 10";
    QTest::newRow("the last card placed")
        << Calls{Column(4, {.points = 7, .cards = 1}), Card(0)} << "Столбец 4: 7 очков, 1 карта";
    QTest::newRow("columns once each, in the order they first changed, as they ended up")
        << Calls{Column(2, {.points = 5, .cards = 1}), Column(1, {.points = 8, .cards = 1}),
                 Column(2, {.points = 9, .cards = 2}), Card(15)}
        << "Столбец 2: 9 очков, 2 карты. Столбец 1: 8 очков, 1 карта. Карта: джокер";
    QTest::newRow("a box says what ended the board")
        << Calls{Column(1, full), Column(1, {}), Score("1250"), Box()} << "";
    QTest::newRow("the next level after its box")
        << Calls{Column(1, full), Column(1, {}), Box()} +
               NewBoard("Vimbo 21. Уровень сложности: Средний (45 карт)") + Calls{Card(3)}
        << "Уровень сложности: Средний (45 карт). Карта: тройка, 3";
    QTest::newRow("a minute left") << Calls{Time("1:00")} << "Осталась минута";
    QTest::newRow("30 seconds left") << Calls{Time("0:30")} << "Осталось 30 секунд";
    QTest::newRow("10 seconds left") << Calls{Time("0:10")} << "Осталось 10 секунд";
    QTest::newRow("the clock's last text counts") << Calls{Time("1:00"), Time("0:59")} << "";
    QTest::newRow("a move as the clock runs short")
        << Calls{Column(1, {.points = 4, .cards = 1}), Card(8), Time("0:30")}
        << "Столбец 1: 4 очка, 1 карта. Карта: восьмёрка, 8. Осталось 30 секунд";
  }
  void eachCommandIsToldAsOneLine() {
    QFETCH(Calls, calls);
    QFETCH(QString, told);
    ui::MoveNarration narration;
    QCOMPARE(Told(calls, narration), told);
  }

  // A box that ends a level or the game: the move that led to it is told first, without the
  // score the box tells; then nothing more of the board it left, but the next level's.
  void theMoveBeforeABoxIsToldFirst_data() {
    QTest::addColumn<Calls>("before");
    QTest::addColumn<QString>("told_first");
    QTest::addColumn<Calls>("after");
    QTest::addColumn<QString>("told_last");
    QTest::newRow("the last card of a level, then the next level")
        << Calls{Column(2, {.points = 18, .cards = 3}), Card(0), Score("1900")}
        << "Столбец 2: 18 очков, 3 карты"
        << NewBoard("Vimbo 21. Уровень сложности: Средний (45 карт)") + Calls{Card(4)}
        << "Уровень сложности: Средний (45 карт). Карта: четвёрка, 4";
    QTest::newRow("the last card completes its column")
        << Calls{Column(1, {.points = 21, .cards = 2}), Column(1, {}), Score("2400"), Card(0)}
        << "Столбец 1: 21 очко, 2 карты, собран"
        << NewBoard("Vimbo 21. Уровень сложности: Средний (45 карт)") + Calls{Card(9)}
        << "Уровень сложности: Средний (45 карт). Карта: девятка, 9";
    QTest::newRow("the fourth column locks, the game ends and asks a name")
        << Calls{Column(4, {.cards = 3, .locked = true})} << "Столбец 4: закрыт, перебор, 3 карты"
        << Calls{Box()} + NewBoard("Vimbo 21. Уровень сложности: Простой (32 карты)") +
               Calls{Card(0)}
        << "";
    QTest::newRow("a box with no move before it: time up, or no saved game")
        << Calls{Time("0:00")} << "" << Calls{} << "";
  }
  void theMoveBeforeABoxIsToldFirst() {
    QFETCH(Calls, before);
    QFETCH(QString, told_first);
    QFETCH(Calls, after);
    QFETCH(QString, told_last);
    ui::MoveNarration narration;
    for (const Call& call : before) call(narration);
    QCOMPARE(narration.BoxShown(), told_first);
    QCOMPARE(Told(after, narration), told_last);
  }

  // A loaded game is told with its score; a new game or the next level is not.
  void aLoadedGameIsToldWithItsScore() {
    ui::MoveNarration narration;
    narration.TellScore();
    QCOMPARE(Told(NewBoard("Vimbo 21. Уровень сложности: Средний (45 карт)") +
                      Calls{Score("12000"), Card(7)},
                  narration),
             QString::fromUtf8("Уровень сложности: Средний (45 карт). Счёт: 12000. "
                               "Карта: семёрка, 7"));
    QCOMPARE(Told(NewBoard("Vimbo 21. Уровень сложности: Средний (45 карт)") +
                      Calls{Score("12000"), Card(7)},
                  narration),
             QString::fromUtf8("Уровень сложности: Средний (45 карт). Карта: семёрка, 7"));
  }

  // Why a column's key did nothing.
  void aKeyThatDoesNothingSaysWhy() {
    engine::GameState state;
    QCOMPARE(ui::UnplayableColumnText(state, 2), QString::fromUtf8("Нет игры: F2 — новая игра"));
    state.game_active = 1;
    state.column_locked[2] = 1;
    QCOMPARE(ui::UnplayableColumnText(state, 2), QString::fromUtf8("Столбец 2 закрыт"));
    QCOMPARE(ui::UnplayableColumnText(state, 3), QString());
    QCOMPARE(ui::UnplayableColumnText(state, 0), QString());
    QCOMPARE(ui::PausedKeyText(), QString::fromUtf8("Пауза: P — продолжить"));
  }

  void menuCaptionsAreSaidAsShown_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an access key") << "За&грузить"
                                   << "Загрузить";
    QTest::newRow("a literal ampersand") << "Чёрный && б&елый"
                                         << "Чёрный & белый";
    QTest::newRow("an ampersand at the end") << "Конец&"
                                             << "Конец&";
  }
  void menuCaptionsAreSaidAsShown() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(ui::ShownCaption(caption), shown);
  }

  // Nothing of one command is told after another: what End() told and what came before a
  // Begin() are dropped, a box's silence with them.
  void eachCommandStartsAfresh() {
    ui::MoveNarration narration;
    QVERIFY(!Told({Column(1, {.points = 21, .cards = 3}), Column(1, {}), Score("250"), Card(14),
                   Time("1:00")},
                  narration)
                 .isEmpty());
    QCOMPARE(narration.End(), QString());
    QCOMPARE(Told({Box()}, narration), QString());
    QCOMPARE(Told({Card(7)}, narration), QString::fromUtf8("Карта: семёрка, 7"));

    for (const Call& call : Calls{Column(2, {.points = 6, .cards = 1}), Card(4), Box()}) {
      call(narration);
    }
    narration.Begin();
    QCOMPARE(Told({Column(3, {.points = 2, .cards = 1})}, narration),
             QString::fromUtf8("Столбец 3: 2 очка, 1 карта"));
  }

  void eachCardIsNamedWithItsPoints_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("no card") << 0 << "Карта: нет";
    QTest::newRow("2") << 2 << "Карта: двойка, 2";
    QTest::newRow("10") << 10 << "Карта: десятка, 10";
    QTest::newRow("jack") << 11 << "Карта: валет, 10";
    QTest::newRow("queen") << 12 << "Карта: дама, 10";
    QTest::newRow("king") << 13 << "Карта: король, 10";
    QTest::newRow("ace") << 14 << "Карта: туз, 1 или 11";
    QTest::newRow("joker") << 15 << "Карта: джокер";
    QTest::newRow("below the kinds") << 1 << "Карта: нет";
    QTest::newRow("above the kinds") << 16 << "Карта: нет";
  }
  void eachCardIsNamedWithItsPoints() {
    QFETCH(int, kind);
    QFETCH(QString, told);
    QCOMPARE(ui::CurrentCardText(kind), told);
  }

  void countsTakeTheirRussianPlural_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("told");
    const std::pair<int, const char*> rows[] = {
        {0, "0 очков"},     {1, "1 очко"},      {2, "2 очка"},       {4, "4 очка"},
        {5, "5 очков"},     {11, "11 очков"},   {12, "12 очков"},    {14, "14 очков"},
        {21, "21 очко"},    {22, "22 очка"},    {25, "25 очков"},    {101, "101 очко"},
        {111, "111 очков"}, {112, "112 очков"}, {1234, "1234 очка"}, {-1, "-1 очко"},
        {-12, "-12 очков"}, {-22, "-22 очка"},
    };
    for (const auto& [count, told] : rows) {
      QTest::newRow(told) << count << QString::fromUtf8(told);
    }
  }
  void countsTakeTheirRussianPlural() {
    QFETCH(int, count);
    QFETCH(QString, told);
    QCOMPARE(ui::CountedPoints(count), told);
  }
};

QTEST_APPLESS_MAIN(SpeechTest)

#include "speech_test.moc"
