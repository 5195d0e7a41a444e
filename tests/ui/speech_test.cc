// What a screen reader player is told, without a window or an accessibility bus: the line said
// after a command, from what the rules answered, and the words it is made of.
#include <QTest>

#include "board/board.h"
#include "engine/outcome.h"
#include "engine/rules.h"
#include "storage/level_time.h"
#include "ui/language/counts.h"
#include "ui/speech/move_narration.h"
#include "ui/speech/spoken_texts.h"

namespace {

using engine::Outcome;

// The captions have the program's name, a full stop and a space before the level's name. The
// expected lines of a new board start after that prefix, so a change of the prefix here reaches
// the tests of every narration that takes a caption.
constexpr char kEasy[] = "Vimbo 21. Уровень сложности: Простой (32 карты)";
constexpr char kMedium[] = "Vimbo 21. Уровень сложности: Средний (45 карт)";

// A card of kind placed into a column that held before, as the rules place it; then the card
// dealt (0: none) and the total.
Outcome Move(int column, engine::Column before, int kind, int dealt, int total = 0) {
  // The placement is worked out by the game's own rules from the column as it was before the card,
  // so before must not count the card. For example {.total = 6, .cards = 1} with a ten is told as
  // 16 points and 2 cards.
  Outcome move;
  move.column = column;
  move.kind = kind;
  move.placement = engine::Place(before, kind, column);
  move.dealt = dealt;
  move.total = total;
  return move;
}
// The board laid anew, with its first card (0: none).
Outcome NewBoard(int dealt) {
  Outcome board;
  board.new_board = true;
  board.dealt = dealt;
  return board;
}
// A tick of the clock, which then shows seconds.
Outcome Tick(int seconds, int level_time = storage::kStandardLevelTime) {
  // What seconds means depends on level_time: time left under a limit, time played with
  // kNoTimeLimit.
  Outcome tick;
  tick.ticked = true;
  tick.clock_seconds = seconds;
  tick.level_time = level_time;
  return tick;
}
// The outcome as it stands once a box of the rules has been shown during the command.
Outcome AfterBox(Outcome outcome) {
  // The outcome is taken by value, so the caller's own stays as it was and one move can serve both
  // before and after its box.
  outcome.box_shown = true;
  return outcome;
}
// A move that then ends the level: its box, and the next level's board with its first card.
Outcome ThenNextLevel(Outcome move, int dealt) {
  // The dealt card replaces the one the move carried, since it now belongs to the next board,
  // while column, kind, placement and total still describe the finished move.
  move.box_shown = true;
  move.level_finished = true;
  move.new_board = true;
  move.dealt = dealt;
  return move;
}

}  // namespace

// The macro has to stand at global scope, ahead of the test class: it registers the type so that
// addColumn can store it in a row and QFETCH can take it out again.
Q_DECLARE_METATYPE(engine::Outcome)
Q_DECLARE_METATYPE(engine::Standing)

class SpeechTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a _data slot with the slot of the same name and runs that slot once for each
  // row. The values of a row must follow the order and types of the columns; a plain string
  // literal streamed into a row is read as UTF-8 and becomes a QString.
  void eachCommandIsToldAsOneLine_data() {
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("told");
    const QString easy = QString::fromUtf8(kEasy), medium = QString::fromUtf8(kMedium);
    const int ace = board::kAceKind, joker = board::kJokerKind;
    Outcome refused;
    refused.refusal = engine::Refusal::kColumnLocked;

    // An empty line means that nothing is said. A default Outcome, a refusal and an ordinary
    // second of the clock all give it.
    QTest::newRow("nothing changed") << Outcome{} << easy << "";
    QTest::newRow("a refused card") << refused << easy << "";
    QTest::newRow("a tick") << Tick(179) << easy << "";
    QTest::newRow("a new game") << NewBoard(10) << easy
                                << "Уровень сложности: Простой (32 карты). Карта: десятка, 10";
    // The program's name ends at the full stop and space after it, not at a fixed length:
    // "Vimbo21. " is a character shorter than "Vimbo 21. " and is dropped just as cleanly.
    QTest::newRow("the hardest level, its caption without a space")
        << NewBoard(13) << QString::fromUtf8("Vimbo21. Уровень сложности: Сверхсложный (58 карт)")
        << "Уровень сложности: Сверхсложный (58 карт). Карта: король, 10";
    // With no full stop and space in the caption there is nothing to cut, so the whole of it is
    // said.
    QTest::newRow("a caption without a program name") << NewBoard(2) << "Vimbo 21"
                                                      << "Vimbo 21. Карта: двойка, 2";
    // A new board with no first card has nothing to announce, not even its level.
    QTest::newRow("a board left with no card dealt") << NewBoard(0) << easy << "";
    QTest::newRow("a card placed")
        << Move(1, {}, 10, 6) << easy << "Столбец 1: 10 очков, 1 карта. Карта: шестёрка, 6";
    // 6 + 10 = 16 leaves the column open, so the total of 300 the outcome carries stays out of the
    // line.
    QTest::newRow("the score without a completed column is not told")
        << Move(1, {.total = 6, .cards = 1}, 10, 5, 300) << easy
        << "Столбец 1: 16 очков, 2 карты. Карта: пятёрка, 5";
    QTest::newRow("an ace that counts 11") << Move(2, {}, ace, 9) << easy
                                           << "Столбец 2: 11 очков, туз за 11, 1 карта. Карта: "
                                              "девятка, 9";
    // 11 + 10 = 21 completes the column, which brings in the score. The line gives the 21 and the
    // 3 cards the column held as it was completed, though the board has emptied it.
    QTest::newRow("a column completed and emptied")
        << Move(1, {.total = 11, .cards = 2}, 10, ace, 250) << easy
        << "Столбец 1: 21 очко, 3 карты, собран. Счёт: 250. Карта: туз, 1 или 11";
    // The fifth card completes a column even below 21: 14 + 6 = 20 with 4 + 1 = 5 cards.
    QTest::newRow("five cards under 21")
        << Move(1, {.total = 14, .cards = 4}, 6, 8, 1450) << easy
        << "Столбец 1: 20 очков, 5 карт, собран. Счёт: 1450. Карта: восьмёрка, 8";
    // A joker makes 21 from an empty column, and the line then leaves out the number of cards.
    QTest::newRow("a joker completes an empty column")
        << Move(2, {}, joker, 11, 450) << easy
        << "Столбец 2: 21 очко, собран. Счёт: 450. Карта: валет, 10";
    // 15 + 10 = 25 is over 21, so the column locks; the line gives the reason in place of the
    // points, and still counts the cards.
    QTest::newRow("a column locked") << Move(3, {.total = 15, .cards = 2}, 10, 12) << easy
                                     << "Столбец 3: закрыт, перебор, 3 карты. Карта: дама, 10";
    QTest::newRow("the last card placed")
        << Move(4, {}, 7, 0) << easy << "Столбец 4: 7 очков, 1 карта";
    // The box has already told the result, so neither the move nor the score of 1250 is repeated,
    // though the move completed a column.
    QTest::newRow("a box says what ended the board")
        << AfterBox(Move(1, {.total = 11, .cards = 2}, 10, 0, 1250)) << easy << "";
    QTest::newRow("the next level after its box: the caption read as the window comes back")
        << ThenNextLevel(Move(1, {.total = 11, .cards = 2}, 10, 0), 3) << medium
        << "Карта: тройка, 3";
    // A new board and a shown box are both set here, yet the entered result is what gets told. No
    // card follows, because none was dealt.
    Outcome entered = AfterBox(Move(1, {.total = 11, .cards = 2}, 10, 0, 1250));
    entered.new_board = true;
    entered.result_entered = true;
    QTest::newRow("a name entered after the game's box")
        << entered << easy << "Записано в таблицу результатов";
    // The warnings belong to exactly 60, 30 and 10 seconds; 59 and 179 say nothing, so a tick that
    // skipped one of the three would skip its warning too.
    QTest::newRow("a minute left") << Tick(60) << easy << "Осталась минута";
    QTest::newRow("30 seconds left") << Tick(30) << easy << "Осталось 30 секунд";
    QTest::newRow("10 seconds left") << Tick(10) << easy << "Осталось 10 секунд";
    QTest::newRow("no other second") << Tick(59) << easy << "";
    // Without a limit the clock counts up, so 60 here is a minute played and must not be told as a
    // minute left.
    QTest::newRow("a level without a limit never runs short")
        << Tick(60, storage::kNoTimeLimit) << easy << "";
  }
  void eachCommandIsToldAsOneLine() {
    QFETCH(Outcome, outcome);
    QFETCH(QString, caption);
    QFETCH(QString, told);
    QCOMPARE(ui::MoveNarration::After(outcome, caption), told);
  }

  // A box that ends a level or the game: the move that led to it is told first, without the
  // score the box tells; then nothing more of the board it left, but the next level's.
  void theMoveBeforeABoxIsToldFirst_data() {
    QTest::addColumn<Outcome>("before");
    QTest::addColumn<QString>("told_first");
    QTest::addColumn<Outcome>("after");
    QTest::addColumn<QString>("told_last");
    const Outcome last_card = Move(2, {.total = 8, .cards = 2}, 10, 0, 1900);
    // 11 + 10 = 21 completes the column, which would normally add the score; before a box the 2400
    // is left out.
    const Outcome last_completes = Move(1, {.total = 11, .cards = 1}, 10, 0, 2400);
    Outcome fourth_lock = Move(4, {.total = 12, .cards = 2}, 10, 0);
    // A copy of the same move as it stands after the box: the game is over and the board laid anew
    // without a card, so nothing remains to be said.
    Outcome game_over = AfterBox(fourth_lock);
    game_over.game_over = storage::Ending::kAllLocked;
    game_over.new_board = true;
    QTest::newRow("the last card of a level, then the next level")
        << last_card << "Столбец 2: 18 очков, 3 карты" << ThenNextLevel(last_card, 4)
        << "Карта: четвёрка, 4";
    QTest::newRow("the last card completes its column")
        << last_completes << "Столбец 1: 21 очко, 2 карты, собран"
        << ThenNextLevel(last_completes, 9) << "Карта: девятка, 9";
    QTest::newRow("the fourth column locks, the game ends and asks a name")
        << fourth_lock << "Столбец 4: закрыт, перебор, 3 карты" << game_over << "";
    // A tick that runs the time out places no card, so there is no move to tell ahead of the box.
    QTest::newRow("a box with no move before it: time up, or no saved game")
        << Tick(0) << "" << AfterBox(NewBoard(0)) << "";
    // Once box_shown is set the move has been told, and a further box must not make the reader
    // hear it again.
    QTest::newRow("a second box has nothing to add")
        << AfterBox(last_card) << "" << AfterBox(last_card) << "";
  }
  void theMoveBeforeABoxIsToldFirst() {
    QFETCH(Outcome, before);
    QFETCH(QString, told_first);
    QFETCH(Outcome, after);
    QFETCH(QString, told_last);
    QCOMPARE(ui::MoveNarration::BeforeBox(before), told_first);
    QCOMPARE(ui::MoveNarration::After(after, QString::fromUtf8(kMedium)), told_last);
  }

  // A loaded game: its level by number, and its time only when it is not the one chosen.
  void aLoadedGameIsToldAsLoaded_data() {
    QTest::addColumn<int>("dealt");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("told");
    // The level's name comes from the caption and its number from the outcome; together they
    // replace the wording a new game uses.
    const QString start = "Загружено. Уровень 2 из 4: Средний (45 карт). Счёт: 12000";
    QTest::newRow("the time chosen")
        << 7 << storage::kStandardLevelTime << start + ". Карта: семёрка, 7";
    QTest::newRow("six minutes chosen")
        << 7 << 360 << start + ". Карта: семёрка, 7. Время уровня: 3 минуты";
    // Having no limit chosen also differs from the game's own three minutes, so the time is told;
    // with dealt 0 the part about the card drops out.
    QTest::newRow("no limit chosen, no card dealt")
        << 0 << storage::kNoTimeLimit << start + ". Время уровня: 3 минуты";
  }
  void aLoadedGameIsToldAsLoaded() {
    QFETCH(int, dealt);
    QFETCH(int, chosen);
    QFETCH(QString, told);
    Outcome loaded = NewBoard(dealt);
    loaded.loaded = true;
    loaded.level = 2;
    loaded.total = 12000;
    // The loaded game's own level time comes before the time chosen in the program. Swapped, the
    // six-minute row would announce the wrong one.
    QCOMPARE(ui::MoveNarration::Loaded(loaded, QString::fromUtf8(kMedium),
                                       storage::kStandardLevelTime, chosen),
             told);
    // The opposite case, a game without a limit while six minutes are chosen. The section after
    // the last full stop and space is the time, so the check holds whether or not the row deals a
    // card.
    QCOMPARE(
        ui::MoveNarration::Loaded(loaded, QString::fromUtf8(kMedium), storage::kNoTimeLimit, 360)
            .section(". ", -1),
        QString::fromUtf8("Время уровня: без ограничения"));
  }

  // The game as it stands, asked for: every part the board shows, in one line.
  void theStandingIsOneLine_data() {
    QTest::addColumn<engine::Standing>("standing");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("told");
    // With a limit clock_seconds is the time left: 135 s is told as 2:15.
    engine::Standing timed{.active = true,
                           .level = 2,
                           .current_kind = 12,
                           .total = 1250,
                           .cards_left = 30,
                           .clock_seconds = 135,
                           .level_time = storage::kStandardLevelTime};
    // The flags are indexed by column number, counted from 1, so these two are told as columns 1
    // and 3.
    timed.locked[1] = timed.locked[3] = true;
    // Without a limit the same field is the time played, and its minutes are not folded into
    // hours: 3725 = 62 * 60 + 5 gives 62:05.
    engine::Standing untimed{.active = true,
                             .level = 1,
                             .current_kind = board::kAceKind,
                             .total = 212,
                             .cards_left = 32,
                             .clock_seconds = 3725,
                             .level_time = storage::kNoTimeLimit};
    engine::Standing one_locked = untimed;
    // A single locked column takes the singular wording, not the list used for two. Kind 0 means
    // that no card waits, and the part about the card goes.
    one_locked.locked[4] = true;
    one_locked.current_kind = 0;
    // A default Standing is not active, and then the caption and all the other fields are passed
    // over.
    QTest::newRow("no game") << engine::Standing{} << QString::fromUtf8(kEasy)
                             << "Нет игры: F2 — новая игра";
    QTest::newRow("timed, two columns locked")
        << timed << QString::fromUtf8(kMedium)
        << "Уровень 2 из 4: Средний (45 карт). Карта: дама, 10. Счёт: 1250. В колоде: 30. "
           "Осталось 2:15. Закрыты столбцы 1, 3";
    QTest::newRow("no time limit: the time played, every minute of it")
        << untimed << QString::fromUtf8(kEasy)
        << "Уровень 1 из 4: Простой (32 карты). Карта: туз, 1 или 11. Счёт: 212. В колоде: 32. "
           "Сыграно 62:05";
    QTest::newRow("no card waiting, one column locked")
        << one_locked << QString::fromUtf8(kEasy)
        << "Уровень 1 из 4: Простой (32 карты). Счёт: 212. В колоде: 32. Сыграно 62:05. "
           "Столбец 4 закрыт";
  }
  void theStandingIsOneLine() {
    QFETCH(engine::Standing, standing);
    QFETCH(QString, caption);
    QFETCH(QString, told);
    QCOMPARE(ui::MoveNarration::Standing(standing, caption), told);
  }

  // Why a column's key did nothing.
  void aKeyThatDoesNothingSaysWhy() {
    QCOMPARE(ui::RefusalText(engine::Refusal::kNoGame, 2),
             QString::fromUtf8("Нет игры: F2 — новая игра"));
    QCOMPARE(ui::RefusalText(engine::Refusal::kColumnLocked, 2),
             QString::fromUtf8("Столбец 2 закрыт"));
    QCOMPARE(ui::RefusalText(engine::Refusal::kWaiting, 2), QString::fromUtf8("Подождите"));
    // These two give an empty text, so a caller has to be ready for a refusal with nothing to say.
    for (const engine::Refusal silent : {engine::Refusal::kNone, engine::Refusal::kClockStopped}) {
      QCOMPARE(ui::RefusalText(silent, 3), QString());
    }
    QCOMPARE(ui::PausedKeyText(), QString::fromUtf8("Пауза: P — продолжить"));
    // The argument tells whether a game is on: without one the key for a new game is offered, with
    // one the reason is that the clock stands.
    QCOMPARE(ui::NothingToPauseText(false), QString::fromUtf8("Нет игры: F2 — новая игра"));
    QCOMPARE(ui::NothingToPauseText(true), QString::fromUtf8("Время стоит: пауза не нужна"));
  }

  // A single ampersand marks the access key and is dropped, a doubled one stands for one real
  // ampersand, and one with no character after it is kept.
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

  // Kinds run from 2 to 15. 0, 1 and 16 check that anything outside is told as no card rather than
  // read past the names.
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

  // The last two digits decide first: 11 to 14 take "очков", as in 111 and 112. Otherwise the last
  // digit does: 1 takes "очко", 2 to 4 take "очка", the rest "очков", so 1234 goes by its 4. The
  // sign must not count, and in C++ -22 % 10 is -2, which is why negative numbers have rows of
  // their own.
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
      // The expected text doubles as the row's name, so a failure shows at once which count went
      // wrong.
      QTest::newRow(told) << count << QString::fromUtf8(told);
    }
  }
  void countsTakeTheirRussianPlural() {
    QFETCH(int, count);
    QFETCH(QString, told);
    QCOMPARE(ui::CountedPoints(count), told);
  }
};

// This main creates no application object, so the tests here must stay clear of widgets and of
// anything that needs an event loop.
QTEST_APPLESS_MAIN(SpeechTest)

#include "speech_test.moc"
