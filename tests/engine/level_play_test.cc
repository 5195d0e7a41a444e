// Levels and games played out on the plain rules score as the game itself scores them.
#include "engine/level_play.h"

#include <gtest/gtest.h>

#include "engine/advisor.h"
#include "engine/game.h"
#include "tests/engine/recording_log.h"
#include "tests/engine/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"

namespace engine::testing {
namespace {

TEST(LevelPlayTest, DealsAsTheGameDeals) {
  // Numbers under 2 and kinds with no copy left are drawn again.
  ByKind<std::uint8_t> left{};
  left[7] = 1;
  left[board::kJokerKind] = 2;
  ScriptedRandom random({0, 1, 9, 7, 7, 15});
  EXPECT_EQ(DealKind(left, random), 7);
  EXPECT_EQ(left[7], 0);
  EXPECT_EQ(DealKind(left, random), board::kJokerKind);  // 7 is gone: drawn again
  EXPECT_EQ(left[board::kJokerKind], 1);
  EXPECT_EQ(random.reseeds, 2);  // before every deal, as the game re-seeds
}

// Seeded games played by the game and by the plain rules, with the same way of playing, make
// the same points level by level and end alike.
TEST(LevelPlayTest, GamesScoreAsTheGameScoresThem) {
  int ended_early = 0, played_out = 0;
  AdvisorOptions quick;
  quick.search_boards = 5000;
  Advisor advisor(quick);
  // The greedy rule, a rule that locks columns readily, and a quick advisor, so that games end
  // both ways.
  const Chooser choosers[] = {
      GreedyColumn,
      [](const Position& position) {
        for (int c = board::kColumns; c >= 1; --c) {
          if (!position.columns[c].locked) return c;
        }
        return 0;
      },
      [&advisor](const Position& position) { return advisor.Choose(position); },
  };
  for (unsigned seed = 1; seed <= 45; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Chooser& choose = choosers[seed % 3];

    TempFolder folder;
    RecordingView view;
    ScriptedRandom game_random({}, seed);
    Game game(view, game_random, folder.path());
    RecordingLog log;
    game.set_log(&log);
    game.StartNewGame();
    while (game.state().game_active) {
      const Position position = PositionOf(game.state());
      if (game.PlaceCard(choose(position)).wait_ms > 0) game.FinishWait();
    }
    ASSERT_EQ(log.games.size(), 1u);
    const storage::GameRecord& record = log.games.front();

    ScriptedRandom random({}, seed);
    while (random.Uniform(500) == 0) {
    }  // the game's score bias
    const GameResult result = PlayGame(random, choose);
    EXPECT_EQ(result.total, record.total);
    for (int level = 1; level <= kLevels; ++level) {
      EXPECT_EQ(result.level_points[level], record.level_points[level]) << "level " << level;
    }
    EXPECT_EQ(result.all_locked, record.ending == storage::Ending::kAllLocked);
    EXPECT_EQ(result.last_level, record.last_level);
    (result.all_locked ? ended_early : played_out) += 1;
  }
  EXPECT_GT(ended_early, 0);
  EXPECT_GT(played_out, 0);
}

}  // namespace
}  // namespace engine::testing
