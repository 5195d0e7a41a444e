// Game flow: new game, the clock, the endings, the levels, the results table and the saved game.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/keys.h"
#include "tests/engine/game_fixture.h"

namespace engine::testing {
namespace {

// Captions are compared whole, so spacing, wording and the card count must match exactly. Levels 3
// and 4 have the same count and differ only in their text.
constexpr char kLevel1[] = "Vimbo 21. Уровень сложности: Простой (32 карты)";
constexpr char kLevel2[] = "Vimbo 21. Уровень сложности: Средний (45 карт)";
constexpr char kLevel3[] = "Vimbo 21. Уровень сложности: Сложный (58 карт)";
constexpr char kLevel4[] = "Vimbo21. Уровень сложности: Сверхсложный (58 карт)";

// Saved games serve as a shortcut here: a test writes a total and a level, loads them, and starts
// from that point without playing up to it.
class GameFlowTest : public GameTest {
 protected:
  // The plain text is the total, CRLF, the level, CRLF. The same CryptBytes call with the same key
  // also turns the file back into text in SaveText, so one function serves both directions.
  void WriteSave(const std::string& plain) {
    folder.Write("save.21", storage::CryptBytes(plain, storage::kSaveKey));
  }
  std::string SaveText() { return storage::CryptBytes(folder.Read("save.21"), storage::kSaveKey); }
  // A game loaded at the given total that ends at once by "Закончить".
  void EndGameWithTotal(int total) {
    // A loaded game has no card on the board yet, so ending it adds no leftover bonus and the
    // final total is exactly the one written. The clock must not be running, or the load would be
    // refused.
    WriteSave(std::to_string(total) + "\r\n2\r\n");
    game.LoadSavedGame();
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(Total(), total);
    game.EndGame();
  }
  // The state after a whole game ends, whatever level it reached: level 1's caption, a full
  // three-minute clock, no waiting card and empty columns. It holds only while the next game's
  // level time is three minutes.
  void ExpectBoardOfFullReset() {
    EXPECT_FALSE(state().game_active);
    EXPECT_EQ(view.caption, kLevel1);
    EXPECT_EQ(view.Shows("timeLeft"), "3:00");
    EXPECT_EQ(view.Shows("score"), "0");
    EXPECT_EQ(view.Shows("cardsLeft"), "0");
    EXPECT_EQ(view.Shows("currentCard"), "");
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(view.Shows(board::ColumnMarkName(c)), "bank 15");
      for (int row = 1; row <= 5; ++row) EXPECT_EQ(view.Shows(board::ColumnCardName(c, row)), "");
    }
  }
};

// The bias is drawn again while it is zero: the script 0, 0, 7 gives 7.
TEST_F(GameFlowTest, ScoreBiasNeverZeroAndHiddenFromTheTotal) {
  RecordingView other_view;
  ScriptedRandom other_random{{0, 0, 7}};
  Game other(other_view, other_random, folder.path());
  EXPECT_EQ(other.state().score_bias, 7);
  other.StartNewGame();
  // The held score is the real total minus the bias, so a new game holds 0 - 7 = -7 while the
  // board shows 0.
  EXPECT_EQ(other.state().held_score, -7);
  EXPECT_EQ(other_view.Shows("score"), "0");

  engine::TimeSeededRandom real;
  // With real random numbers a single game would prove little, so many are built to check both
  // ends of the range.
  for (int n = 0; n < 200; ++n) {
    Game g(other_view, real, folder.path());
    EXPECT_GE(g.state().score_bias, 1);
    EXPECT_LE(g.state().score_bias, 499);
  }
}

TEST_F(GameFlowTest, NewGameIsReadyAtLevelOne) {
  StartWith({7});
  EXPECT_EQ(view.caption, kLevel1);
  EXPECT_EQ(view.Shows("cardsLeft"), "32");
  // The picture number is one below the kind: kind 7 shows as "bank 6".
  EXPECT_EQ(view.Shows("currentCard"), "bank 6");
  EXPECT_EQ(view.Shows("timeLeft"), "3:00");
  EXPECT_EQ(view.Shows("score"), "0");
  EXPECT_EQ(view.gauge, 0);
  // The clock is only armed at this point; placing the first card starts it.
  EXPECT_FALSE(game.clock_running());
  EXPECT_TRUE(state().clock_armed);
  EXPECT_TRUE(state().game_active);
  EXPECT_EQ(state().dealt_count, 2);
  EXPECT_EQ(random.reseeds, 2) << "once for the bias, once before the deal";
}

// Kind 5 goes into the column and kind 6 is left waiting, so only one card counts when time runs
// out.
TEST_F(GameFlowTest, ClockRunsOutOnThe180thTick) {
  StartWith({5, 6});
  PlaceAndWait(1);
  game.ClockTick();
  EXPECT_EQ(view.Shows("timeLeft"), "2:59");
  EXPECT_EQ(view.gauge, 0);
  game.ClockTick();
  EXPECT_EQ(view.Shows("timeLeft"), "2:58");
  EXPECT_EQ(view.gauge, 1);
  // Two ticks are already done, and the loop stops one short of the end so that the last second
  // can be seen with the game still running.
  for (int tick = 3; tick <= 179; ++tick) game.ClockTick();
  EXPECT_EQ(view.Shows("timeLeft"), "0:01");
  EXPECT_EQ(view.gauge, 178);
  EXPECT_TRUE(game.clock_running());
  EXPECT_TRUE(view.boxes.empty());

  game.ClockTick();
  // One card placed (50) and left on the board (200).
  EXPECT_EQ(view.boxes,
            std::vector<std::string>{"info: Время игры вышло.\r\nВам удалось набрать 250 очков!"});
  EXPECT_FALSE(game.clock_running());
  ExpectBoardOfFullReset();
}

TEST_F(GameFlowTest, EveryTickCountsOneSecondAndALoadFillsTheClockAgain) {
  // "m:ss" of the seconds left, and the bar one second behind it.
  const auto expect_after = [&](int ticks) {
    // For example, 115 ticks leave 65 seconds, shown as "1:05" with the padded zero, and the bar
    // stands at 114.
    const int left = 180 - ticks;
    ASSERT_EQ(view.Shows("timeLeft"),
              std::to_string(left / 60) + (left % 60 < 10 ? ":0" : ":") + std::to_string(left % 60))
        << "tick " << ticks;
    ASSERT_EQ(view.gauge, ticks - 1) << "tick " << ticks;
  };
  StartWith({5, 6, 7});
  PlaceAndWait(1);
  for (int tick = 1; tick <= 100; ++tick) {
    game.ClockTick();
    // An ASSERT inside the lambda leaves only the lambda, so this wrapper is what stops the test
    // at the first wrong tick.
    ASSERT_NO_FATAL_FAILURE(expect_after(tick));
  }
  // A saved game does not replace one whose clock runs; once it has ended, it is loaded at a full
  // clock.
  WriteSave("12000\r\n2\r\n");
  // The refused load leaves the file in place, and the load after EndGame depends on that.
  EXPECT_EQ(game.LoadSavedGame().refusal, Refusal::kClockRunning);
  EXPECT_EQ(view.Shows("timeLeft"), "1:20");
  // An empty next_name stands for Cancel in the name question.
  view.next_name.reset();
  game.EndGame();
  // EndGame has shown its own box; without clearing it, the later check that no box appears before
  // the last tick would fail.
  view.boxes.clear();
  EXPECT_TRUE(game.LoadSavedGame().loaded);
  EXPECT_EQ(view.Shows("timeLeft"), "3:00");
  EXPECT_EQ(view.gauge, 0);
  PlaceAndWait(1);
  for (int tick = 1; tick < 180; ++tick) {
    game.ClockTick();
    ASSERT_NO_FATAL_FAILURE(expect_after(tick));
  }
  EXPECT_TRUE(view.boxes.empty());
  game.ClockTick();
  // One card placed (50) and left on the board (200).
  EXPECT_EQ(view.boxes, std::vector<std::string>{
                            "info: Время игры вышло.\r\nВам удалось набрать 12250 очков!"});
}

TEST_F(GameFlowTest, FinishAddsTwoHundredPerCardLeftLockedOrNot) {
  // The first three cards count ten each, 30 in all, so column 1 busts and locks. Two more go into
  // column 2 and the sixth stays in hand.
  StartWith({10, 11, 12, 2, 3, 4});
  Place({1, 1, 1, 2, 2});
  ASSERT_TRUE(state().column_locked[1]);
  // Read before the end so that the bonus can be told apart: five cards on the board, three of
  // them locked, give 5 * 200 = 1000.
  const int before = Total();
  view.next_name.reset();
  // This runs while the box is showing, before the board is reset. It proves that the bonus, the
  // stopped clock and the zeroed counters are already in view when the player reads the total.
  view.on_box = [&] {
    EXPECT_EQ(view.Shows("score"), std::to_string(before + 1000));
    EXPECT_EQ(view.Shows("timeLeft"), "0:00");
    EXPECT_EQ(view.Shows("cardsLeft"), "0");
    EXPECT_FALSE(game.clock_running());
  };
  const Outcome ended = game.EndGame();
  EXPECT_EQ(ended.leftover_bonus, 1000);
  EXPECT_EQ(ended.game_over, storage::Ending::kCancelled);
  EXPECT_EQ(view.boxes, std::vector<std::string>{"info: Игра отменена.\r\nВам удалось набрать " +
                                                 std::to_string(before + 1000) + " очков!"});
}

TEST_F(GameFlowTest, LevelOneDeckEndsInLevelTwoWithASave) {
  // The box says the game is saved: the save must be on disk by the time it shows.
  std::string saved_when_box_shows = "(no save)";
  view.on_box = [&] {
    if (folder.Exists("save.21")) saved_when_box_shows = SaveText();
  };
  game.StartNewGame();
  // The waiting card is included in the count, so 32 shows before the first placement, and placing
  // the card at 1 ends the level.
  for (int left = 32; left >= 1; --left) {
    ASSERT_EQ(view.Shows("cardsLeft"), std::to_string(left));
    ASSERT_EQ(state().level, 1);
    PlaceAndWait(CarefulColumn());
  }
  ASSERT_EQ(view.boxes.size(), 1u);
  // Taken after the level change. The box, the save and the new board must all show this same
  // number, so a score lost or altered on the way to level 2 is caught.
  const std::string total = std::to_string(Total());
  EXPECT_EQ(view.boxes[0],
            "info: Карты кончились!\r\nИгра автоматически сохранена.\r\n"
            "Вы переходите на следущий уровень!\r\nВам удалось набрать " +
                total + " очков!");
  EXPECT_EQ(SaveText(), total + "\r\n2\r\n");
  EXPECT_EQ(saved_when_box_shows, total + "\r\n2\r\n");
  EXPECT_TRUE(view.names_asked.empty());
  // Ready at level 2 with the score kept.
  EXPECT_EQ(view.caption, kLevel2);
  EXPECT_EQ(view.Shows("cardsLeft"), "45");
  EXPECT_EQ(view.Shows("timeLeft"), "3:00");
  EXPECT_EQ(view.Shows("score"), total);
  EXPECT_NE(view.Shows("currentCard"), "");
  EXPECT_FALSE(game.clock_running());
  EXPECT_TRUE(state().clock_armed);
  EXPECT_TRUE(state().game_active);
  EXPECT_FALSE(state().super_hard);
}

TEST_F(GameFlowTest, CaptionsOfLoadedLevels) {
  const struct {
    int level;
    const char* caption;
    int cards;
  } cases[] = {{2, kLevel2, 45}, {3, kLevel3, 58}, {4, kLevel4, 58}};
  // Each load replaces the loaded game before it without an EndGame, which works because no card
  // was placed and the clock never started.
  for (const auto& c : cases) {
    WriteSave("12000\r\n" + std::to_string(c.level) + "\r\n");
    game.LoadSavedGame();
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.Shows("cardsLeft"), std::to_string(c.cards));
    EXPECT_EQ(view.Shows("score"), "12000");
    // Levels 3 and 4 have equally large decks, so this flag is what tells them apart in the state.
    EXPECT_EQ(state().super_hard, c.level == 4);
  }
}

// A 58-card deck that a player who drops every card into column 1 plays to its end: groups
// that make 21, and four aces left on the board.
std::vector<int> EasyDeck() {
  // The deck adds up to 6 jokers + 16 groups of 3 + 4 aces = 58 cards.
  std::vector<int> deck(6, board::kJokerKind);
  int ten = 10;
  for (const int a : {9, 8, 7, 5}) {
    for (int n = 0; n < 4; ++n) {
      deck.push_back(ten);
      deck.push_back(a);
      // The third card fills the group up to 21: 10 + 9 + 2, 10 + 8 + 3, 10 + 7 + 4 and 10 + 5 +
      // 6.
      deck.push_back(21 - 10 - a);
      // The kinds worth ten take turns over the 16 groups, so each is used four times. A kind with
      // no copy left would be drawn again and upset the scripted order.
      ten = ten == board::kKingKind ? 10 : ten + 1;
    }
  }
  deck.insert(deck.end(), 4, board::kAceKind);
  return deck;
}

TEST_F(GameFlowTest, LevelThreeDeckLeadsToTheSuperHardLevel) {
  // The script must be filled before the load, since loading already deals the first card.
  for (int kind : EasyDeck()) Deal({kind});
  WriteSave("500\r\n3\r\n");
  game.LoadSavedGame();
  while (state().level == 3 && state().game_active) PlaceAndWait(1);
  ASSERT_EQ(state().level, 4) << LastBox();
  EXPECT_EQ(view.caption, kLevel4);
  EXPECT_EQ(SaveText(), std::to_string(Total()) + "\r\n4\r\n");
}

TEST_F(GameFlowTest, SuperHardDeckEndsTheWholeGame) {
  for (int kind : EasyDeck()) Deal({kind});
  WriteSave("500\r\n4\r\n");
  game.LoadSavedGame();
  // Loading has used up the file, so finding none at the end shows that the last level wrote
  // nothing.
  ASSERT_FALSE(folder.Exists("save.21"));
  while (state().game_active) PlaceAndWait(1);
  ASSERT_EQ(view.boxes.size(), 1u);
  // rfind with position 0 tests for a prefix, so the points at the end of the text are left
  // unchecked.
  EXPECT_EQ(view.boxes[0].rfind("info: Карты кончились!\r\nВы прошли все уровни сложности!\r\n"
                                "Вам удалось набрать ",
                                0),
            0u)
      << view.boxes[0];
  EXPECT_EQ(view.names_asked.size(), 1u);
  EXPECT_FALSE(folder.Exists("save.21")) << "the last level writes no saved game";
  ExpectBoardOfFullReset();
}

TEST_F(GameFlowTest, NewAndEndCommands) {
  // End with no game, and New with no game: nothing shown.
  game.EndGame();
  game.StartNewGame();
  EXPECT_TRUE(view.boxes.empty());

  // New while running: the old score is dropped without a box or a name.
  Deal({5, 6, 7});
  // This game is dealt 5, 6 and 7: two are placed for 50 points each, and the third is waiting
  // when New is chosen again.
  game.StartNewGame();
  Place({1, 2});
  ASSERT_EQ(Total(), 100);
  game.StartNewGame();
  EXPECT_TRUE(view.boxes.empty());
  EXPECT_TRUE(view.names_asked.empty());
  EXPECT_EQ(Total(), 0);
  EXPECT_FALSE(game.clock_running());
  EXPECT_TRUE(state().clock_armed);

  // End right after New: 0 points, so no name is asked.
  game.EndGame();
  EXPECT_EQ(view.boxes,
            std::vector<std::string>{"info: Игра отменена.\r\nВам удалось набрать 0 очков!"});
  EXPECT_TRUE(view.names_asked.empty());
  ExpectBoardOfFullReset();
}

TEST_F(GameFlowTest, WhichTotalsAreOffered) {
  const struct {
    int total;
    bool option;
    bool offered;
  } cases[] = {{14950, false, false}, {14950, true, true}, {15000, false, true},
               {15000, true, true},   {-50, true, true},   {-50, false, false}};
  for (const auto& c : cases) {
    // Set for every case, because the option stays as it was last left. With it on, a negative
    // total is offered too; from 15000 up it makes no difference.
    game.set_offer_results_below_15000(c.option);
    // The view collects the questions of all games, so the list is emptied to count those of one
    // case.
    view.names_asked.clear();
    EndGameWithTotal(c.total);
    EXPECT_EQ(view.names_asked.size(), c.offered ? 1u : 0u) << c.total << " " << c.option;
  }
}

TEST_F(GameFlowTest, NamesAsTyped) {
  view.next_name = std::nullopt;  // Cancel
  EndGameWithTotal(16000);
  EXPECT_FALSE(folder.Exists("result.21")) << "cancel leaves no file";

  const struct {
    const char* typed;
    int total;
  } games[] = {{"", 16000}, {"   ", 17000}, {"Анна", 18000}, {"Анна", 19000}, {"a=b", 20000}};
  // Each game has its own total, so every row can be traced to what was typed. An empty name
  // becomes "Unknown", spaces are kept, and a repeated name gets a second row. A row is split at
  // its first "=" when read back, so "a=b" gives the name "a" and the value "b=20000".
  for (const auto& g : games) {
    view.next_name = g.typed;
    EndGameWithTotal(g.total);
  }
  using Row = storage::ResultsFile::Row;
  EXPECT_EQ(game.results().ReadAll(), (std::vector<Row>{{"Unknown", "16000"},
                                                        {"   ", "17000"},
                                                        {"Анна", "18000"},
                                                        {"Анна", "19000"},
                                                        {"a", "b=20000"}}));
}

TEST_F(GameFlowTest, LoadedGameIsReadyAndTheFileIsUsedOnce) {
  WriteSave("12000\r\n2\r\n");
  game.LoadSavedGame();
  EXPECT_EQ(view.caption, kLevel2);
  EXPECT_EQ(view.Shows("score"), "12000");
  EXPECT_NE(view.Shows("currentCard"), "");
  EXPECT_FALSE(game.clock_running());
  EXPECT_TRUE(state().clock_armed);
  EXPECT_FALSE(folder.Exists("save.21"));
  EXPECT_TRUE(view.boxes.empty());

  // The loaded game's clock has not started, so this load is not refused for that reason: it looks
  // for the file and finds it gone.
  game.LoadSavedGame();
  EXPECT_EQ(view.boxes, std::vector<std::string>{"error: Нет сохраненной игры."});
}

TEST_F(GameFlowTest, LoadIsIgnoredWhileTheClockRuns) {
  StartWith({5, 6});
  PlaceAndWait(1);
  WriteSave("12000\r\n2\r\n");
  // The stored bytes are compared as they are, to show that the ignored load neither used up nor
  // rewrote the file.
  const std::string before = folder.Read("save.21");
  game.LoadSavedGame();
  EXPECT_TRUE(view.boxes.empty());
  EXPECT_EQ(folder.Read("save.21"), before);
  EXPECT_EQ(Total(), 50);
}

TEST_F(GameFlowTest, ExtremeTotalsLoadWithoutOverflow) {
  // The bias is 123 in this fixture, so INT_MIN - 123 does not fit in an int. The held score must
  // still give back the exact total.
  for (const int total : {INT_MIN, INT_MAX, -5}) {
    WriteSave(std::to_string(total) + "\r\n3\r\n");
    game.LoadSavedGame();
    EXPECT_EQ(Total(), total);
    EXPECT_EQ(view.Shows("score"), std::to_string(total));
  }
}

TEST_F(GameFlowTest, BadSavedGameChangesNothing) {
  // A game is waiting with its clock stopped, so each load really reads the file, and the waiting
  // game is there to show any change.
  StartWith({5, 6});
  const GameState before = state();
  const std::string caption = view.caption;
  // In order: no level line, levels 5 and 1, which cannot be loaded, letters in or after the
  // total, spaces around a number, a total too large for an int, level 258, which cut to one byte
  // would pass as 2, and an empty total.
  const char* contents[] = {"12000\r\n",       "12000\r\n5\r\n",       "12000\r\n1\r\n",
                            "abc\r\n2\r\n",    "12000x\r\n2\r\n",      "12000\r\n2 \r\n",
                            " 12000\r\n2\r\n", "99999999999\r\n2\r\n", "12000\r\n258\r\n",
                            "\r\n2\r\n"};
  for (const char* plain : contents) {
    view.boxes.clear();
    WriteSave(plain);
    const std::string bytes = folder.Read("save.21");
    game.LoadSavedGame();
    EXPECT_EQ(view.boxes, std::vector<std::string>{"error: Нет сохраненной игры."}) << plain;
    // Unlike a good save, a rejected one stays on disk untouched.
    EXPECT_EQ(folder.Read("save.21"), bytes) << plain;
    EXPECT_EQ(state().held_score, before.held_score) << plain;
    EXPECT_EQ(state().level, before.level) << plain;
    EXPECT_EQ(view.caption, caption) << plain;
  }
  // A file with no bytes at all gets the same answer as a bad one.
  folder.Write("save.21", "");
  view.boxes.clear();
  game.LoadSavedGame();
  EXPECT_EQ(view.boxes, std::vector<std::string>{"error: Нет сохраненной игры."});
}

TEST_F(GameFlowTest, FailedSaveStopsTheLevelChange) {
  game.StartNewGame();
  // Set after the start, so the failure strikes when the finished level is saved.
  fs.fail_call = "rename";
  fs.fail_errno = ENOSPC;
  try {
    PlayLevelOut();
    // Reached only if no exception came; FAIL records the failure and returns from the test.
    FAIL() << "the saved game was not written";
  } catch (const storage::FileError& error) {
    EXPECT_EQ(error.code().value(), ENOSPC);
  }
  // Only the error box (the window's, for the exception) speaks of it: no box says "saved".
  EXPECT_TRUE(view.boxes.empty()) << LastBox();
  // The save comes before the box and the level change, so when it throws the game is still at
  // level 1 and active, with only its clock stopped.
  EXPECT_EQ(state().level, 1);
  EXPECT_TRUE(state().game_active);
  EXPECT_FALSE(game.clock_running());
  EXPECT_FALSE(folder.Exists("save.21"));
}

TEST_F(GameFlowTest, FailedRecordLeavesTheGameStoppedAndTheTableAsItWas) {
  StartWith({5, 6});
  PlaceAndWait(1);
  // This row is added before the failure is switched on, so the table has contents that a broken
  // write could damage.
  game.results().Append("Борис", 9000);
  const std::string before = folder.Read("result.21");
  fs.fail_call = "rename";
  fs.fail_errno = EIO;
  // The exception leaves EndGame before the board is reset, which is why the game still counts as
  // active below.
  EXPECT_THROW(game.EndGame(), storage::FileError);
  EXPECT_EQ(folder.Read("result.21"), before);
  EXPECT_TRUE(state().game_active);
  EXPECT_FALSE(game.clock_running());
}

}  // namespace
}  // namespace engine::testing
