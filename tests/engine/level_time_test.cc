// The time of a level: three minutes as the game has always been played, six, or no limit. Each
// game keeps the time it began with; only a game at three minutes is offered to the results table.
#include <gtest/gtest.h>

#include "storage/crypto.h"
#include "storage/keys.h"
#include "tests/engine/game_fixture.h"

namespace engine::testing {
namespace {

using LevelTimeTest = GameTest;

constexpr char kNoLimitLine[] = "Игра без ограничения времени в таблицу результатов не заносится.";
constexpr char kSixMinutesLine[] = "Игра по 6 минут на уровень в таблицу результатов не заносится.";

TEST_F(LevelTimeTest, TheClockRunsAsChosen) {
  struct Shown {
    int tick;  // after this many ticks of the level (0: before the first)
    const char* clock;
    int gauge;
  };
  const struct {
    int seconds;
    std::vector<Shown> shown;
    int last_tick;  // the tick that ends the game; 0: none comes
    const char* last_line;
  } cases[] = {
      {180, {{0, "3:00", 0}, {1, "2:59", 0}, {2, "2:58", 1}, {179, "0:01", 178}}, 180, ""},
      {360,
       {{0, "6:00", 0}, {1, "5:59", 0}, {3, "5:57", 1}, {181, "2:59", 90}, {359, "0:01", 179}},
       360,
       kSixMinutesLine},
      // The time played, past the hour too; the bar stays full.
      {0, {{0, "0:00", 180}, {1, "0:01", 180}, {200, "3:20", 180}, {3725, "62:05", 180}}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    RecordingView v;
    ScriptedRandom r{{kBias, 5, 6}};
    Game g(v, r, folder.path(), fs);
    g.SetLevelTime(c.seconds);
    g.StartNewGame();
    g.PlaceCard(1);
    int tick = 0;
    for (const Shown& s : c.shown) {
      while (tick < s.tick) {
        g.ClockTick();
        ++tick;
      }
      EXPECT_EQ(v.Shows("timeLeft"), s.clock) << "tick " << tick;
      EXPECT_EQ(v.gauge, s.gauge) << "tick " << tick;
    }
    ASSERT_TRUE(v.boxes.empty());
    if (c.last_tick == 0) {
      EXPECT_EQ(g.state().game_active, 1);
      EXPECT_TRUE(g.clock_running());
      continue;
    }
    while (tick < c.last_tick - 1) {
      g.ClockTick();
      ++tick;
    }
    ASSERT_TRUE(v.boxes.empty());
    g.ClockTick();
    std::string box = "info: Время игры вышло.\r\nВам удалось набрать 250 очков!";
    if (*c.last_line != '\0') box += std::string("\r\n") + c.last_line;
    EXPECT_EQ(v.boxes, std::vector<std::string>{box});
    EXPECT_EQ(v.names_asked.size(), c.seconds == 180 ? 1u : 0u);
  }
}

// Without a limit a level still ends with its deck, the game with four locked columns or
// "Закончить"; levels, bonuses and the save are as always, but no result is offered.
TEST_F(LevelTimeTest, ALevelWithoutALimitEndsWithItsDeck) {
  game.SetLevelTime(0);
  game.StartNewGame();
  PlaceAndWait(CarefulColumn());
  for (int tick = 0; tick < 200; ++tick) game.ClockTick();
  PlayLevelOut();
  ASSERT_EQ(state().level, 2) << LastBox();
  const std::string total = std::to_string(Total());
  EXPECT_EQ(view.boxes,
            std::vector<std::string>{"info: Карты кончились!\r\nИгра автоматически сохранена.\r\n"
                                     "Вы переходите на следущий уровень!\r\nВам удалось набрать " +
                                     total + " очков!"});
  EXPECT_EQ(storage::CryptBytes(folder.Read("save.21"), storage::kSaveKey), total + "\r\n2\r\n");
  EXPECT_EQ(view.Shows("timeLeft"), "0:00");
  EXPECT_EQ(view.gauge, 180);

  game.EndGame();
  EXPECT_EQ(LastBox(),
            "info: Игра отменена.\r\nВам удалось набрать " + total + " очков!\r\n" + kNoLimitLine);
  EXPECT_TRUE(view.names_asked.empty());

  // Three cards bust each column: 10 + 10 + 9 or 8.
  view.boxes.clear();
  StartWith({10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8});
  Place({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
  EXPECT_EQ(view.boxes,
            std::vector<std::string>{"info: Игра закончена. Все столбцы заблокированны.\r\n"
                                     "Вам удалось набрать 3000 очков!\r\n" +
                                     std::string(kNoLimitLine)});
  EXPECT_TRUE(view.names_asked.empty());
}

// A choice made during a game applies from the next one; a saved game loads at three minutes.
TEST_F(LevelTimeTest, EachGameKeepsTheTimeItBeganWith) {
  StartWith({5, 6});
  PlaceAndWait(1);
  game.SetLevelTime(0);
  game.ClockTick();
  EXPECT_EQ(view.Shows("timeLeft"), "2:59");
  for (int tick = 2; tick <= 180; ++tick) game.ClockTick();
  EXPECT_EQ(view.boxes,
            std::vector<std::string>{"info: Время игры вышло.\r\nВам удалось набрать 250 очков!"});
  EXPECT_EQ(view.names_asked.size(), 1u);
  // The board of no game already shows the clock of the next.
  EXPECT_EQ(view.Shows("timeLeft"), "0:00");
  EXPECT_EQ(view.gauge, 180);

  game.StartNewGame();
  EXPECT_EQ(state().level_time, 0);
  folder.Write("save.21", storage::CryptBytes("12000\r\n2\r\n", storage::kSaveKey));
  game.LoadSavedGame();
  EXPECT_EQ(state().level_time, 180);
  EXPECT_EQ(view.Shows("timeLeft"), "3:00");
  EXPECT_EQ(view.gauge, 0);
  game.EndGame();
  EXPECT_EQ(LastBox(), "info: Игра отменена.\r\nВам удалось набрать 12000 очков!");
  EXPECT_EQ(view.names_asked.size(), 2u);
  EXPECT_EQ(game.next_level_time(), 0);
}

}  // namespace
}  // namespace engine::testing
