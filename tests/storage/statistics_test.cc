// The statistics: the tally of finished games, its text, and the file, which never overwrites
// what it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/file_error.h"
#include "storage/statistics.h"
#include "storage/statistics_file.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

// Four games of one level time: every ending, a loaded game, a total tied with the best and one
// below zero (a loaded game can bring any total).
const GameRecord kTimeUp{.ending = Ending::kTimeUp,
                         .total = 250,
                         .level_points = {0, 250},
                         .level_seconds_played = {0, 180},
                         .cards = 1};
const GameRecord kAllLocked{.ending = Ending::kAllLocked,
                            .total = 3000,
                            .level_points = {0, 3000},
                            .level_seconds_played = {0, 40},
                            .columns_locked = 4,
                            .cards = 12};
const GameRecord kLoadedAtThree{.ending = Ending::kCancelled,
                                .first_level = 3,
                                .last_level = 4,
                                .total = 3000,
                                .level_points = {0, 0, 0, 5100, 300},
                                .level_seconds_played = {0, 0, 0, 100, 20},
                                .columns_by_21 = 2,
                                .columns_by_five = 1,
                                .columns_locked = 1,
                                .jokers = 1,
                                .cards = 20};
const GameRecord kAllLevels{.ending = Ending::kAllLevels,
                            .first_level = 4,
                            .last_level = 4,
                            .total = -100,
                            .level_points = {0, 0, 0, 0, 5500},
                            .level_seconds_played = {0, 0, 0, 0, 90},
                            .columns_by_21 = 18,
                            .jokers = 6,
                            .cards = 58};

Tally TallyOfFour() {
  Tally tally;
  tally.Add(kTimeUp, 1000);
  tally.Add(kAllLocked, 2000);
  tally.Add(kLoadedAtThree, 3000);
  tally.Add(kAllLevels, 4000);
  return tally;
}

TEST(TallyTest, CountsEveryFigureOfEachGame) {
  Tally expected;
  expected.games = 4;
  expected.endings = {1, 1, 1, 1};
  expected.best_total = 3000;
  expected.best_when = 2000;  // the first game to make it; the tie later does not take it
  expected.total_sum = 250 + 3000 + 3000 - 100;
  expected.columns_by_21 = 20;
  expected.columns_by_five = 1;
  expected.columns_locked = 5;
  expected.jokers = 7;
  expected.cards = 91;
  expected.levels[1] = {2, 3000, 220};
  expected.levels[3] = {1, 5100, 100};
  expected.levels[4] = {2, 5500, 110};
  expected.last_totals = {250, 3000, 3000, -100};
  const Tally tally = TallyOfFour();
  EXPECT_EQ(tally, expected);
  EXPECT_EQ(tally.AverageTotal(), 1538);  // 6150 / 4 = 1537.5
  EXPECT_EQ(tally.seconds(), 430);
  EXPECT_TRUE(tally.Consistent(180));
}

TEST(TallyTest, AverageRoundsHalfAwayFromZero) {
  const std::pair<std::vector<std::int32_t>, std::int64_t> cases[] = {
      {{}, 0}, {{1, 2}, 2}, {{-1, -2}, -2}, {{1, 1, 2}, 1}, {{-5, 4}, -1}, {{7}, 7}};
  for (const auto& [totals, average] : cases) {
    Tally tally;
    for (const std::int32_t total : totals) {
      GameRecord game = kTimeUp;
      game.total = total;
      ASSERT_TRUE(tally.Add(game, 1));
    }
    EXPECT_EQ(tally.AverageTotal(), average) << ::testing::PrintToString(totals);
  }
}

TEST(TallyTest, TheLastFiftyTotalsAreKept) {
  Tally tally;
  for (int n = 1; n <= 53; ++n) {
    GameRecord game = kTimeUp;
    game.total = n * 10;
    tally.Add(game, n);
  }
  ASSERT_EQ(tally.last_totals.size(), kLastGamesKept);
  EXPECT_EQ(tally.last_totals.front(), 40);
  EXPECT_EQ(tally.last_totals.back(), 530);
  EXPECT_EQ(tally.best_total, 530);
  EXPECT_EQ(tally.best_when, 53);
  EXPECT_TRUE(tally.Consistent(180));
}

// A record no game can make is refused whole and changes nothing, so that a fault in the rules
// never reaches the file as figures at odds with each other.
TEST(TallyTest, ImpossibleRecordsCountNothing) {
  const std::pair<const char*, std::function<void(GameRecord&)>> cases[] = {
      {"a negative level time", [](GameRecord& g) { g.level_time = -60; }},
      {"a level time past an hour", [](GameRecord& g) { g.level_time = 3601; }},
      {"a level without a limit past a day",
       [](GameRecord& g) {
         g.level_time = kNoTimeLimit;
         g.level_seconds_played[4] = kLongestUnlimitedLevel + 1;
       }},
      {"an ending out of range", [](GameRecord& g) { g.ending = static_cast<Ending>(4); }},
      {"level 0", [](GameRecord& g) { g.first_level = 0; }},
      {"level 5", [](GameRecord& g) { g.last_level = 5; }},
      {"ended before it began", [](GameRecord& g) { g.first_level = 4; }},
      {"all levels passed at level 3",
       [](GameRecord& g) {
         g.last_level = 3;
         g.level_points[4] = 0;
         g.level_seconds_played[4] = 0;
       }},
      {"points in a level not played", [](GameRecord& g) { g.level_points[1] = 50; }},
      {"points lost in a level", [](GameRecord& g) { g.level_points[3] = -50; }},
      {"more seconds than the level has", [](GameRecord& g) { g.level_seconds_played[4] = 181; }},
      {"more jokers than cards", [](GameRecord& g) { g.jokers = 21; }},
      {"more columns completed than cards", [](GameRecord& g) { g.columns_by_five = 19; }},
      {"more locked columns than cards", [](GameRecord& g) { g.columns_locked = 21; }},
      {"more cards than four decks", [](GameRecord& g) { g.cards = 257; }},
  };
  Tally tally = TallyOfFour();
  const Tally before = tally;
  for (const auto& [name, spoil] : cases) {
    GameRecord game = kLoadedAtThree;
    game.ending = Ending::kAllLevels;
    ASSERT_TRUE(game.Possible());
    spoil(game);
    EXPECT_FALSE(game.Possible()) << name;
    EXPECT_FALSE(tally.Add(game, 5000)) << name;
    EXPECT_EQ(tally, before) << name;
  }
}

// Two level times, each its own section in the order of their seconds.
Statistics TwoLevelTimes() {
  Statistics statistics;
  statistics.Add(kTimeUp, 1000);
  statistics.Add(kAllLocked, 2000);
  GameRecord quick = kTimeUp;
  quick.level_time = 120;
  quick.level_seconds_played[1] = 120;
  statistics.Add(quick, 1500);
  return statistics;
}

constexpr std::string_view kTwoLevelTimesText =
    "vimbo21 statistics 1\r\n"
    "level-time 120\r\n"
    "games 1\r\n"
    "endings 1 0 0 0\r\n"
    "best 250 1500\r\n"
    "total-sum 250\r\n"
    "columns 0 0 0\r\n"
    "jokers 0\r\n"
    "cards 1\r\n"
    "level 1 1 250 120\r\n"
    "level 2 0 0 0\r\n"
    "level 3 0 0 0\r\n"
    "level 4 0 0 0\r\n"
    "last 250\r\n"
    "level-time 180\r\n"
    "games 2\r\n"
    "endings 1 1 0 0\r\n"
    "best 3000 2000\r\n"
    "total-sum 3250\r\n"
    "columns 0 0 4\r\n"
    "jokers 0\r\n"
    "cards 13\r\n"
    "level 1 2 3000 220\r\n"
    "level 2 0 0 0\r\n"
    "level 3 0 0 0\r\n"
    "level 4 0 0 0\r\n"
    "last 250 3000\r\n"
    "end\r\n";

TEST(StatisticsTextTest, EachLevelTimeHasItsSection) {
  const Statistics statistics = TwoLevelTimes();
  EXPECT_EQ(FormatStatistics(statistics), kTwoLevelTimesText);
  EXPECT_EQ(ParseStatistics(kTwoLevelTimesText), statistics);
  EXPECT_EQ(FormatStatistics({}), "vimbo21 statistics 1\r\nend\r\n");
  EXPECT_EQ(ParseStatistics("vimbo21 statistics 1\r\nend\r\n"), Statistics{});
  EXPECT_EQ(statistics.Of(300), Tally{});
}

// A game without a time limit counts in a tally of its own, with as many seconds as it took.
TEST(StatisticsTextTest, GamesWithoutALimitCountApart) {
  Statistics statistics = TwoLevelTimes();
  GameRecord slow = kAllLocked;
  slow.level_time = kNoTimeLimit;
  slow.level_seconds_played[1] = 2000;
  ASSERT_TRUE(statistics.Add(slow, 3000));
  EXPECT_EQ(statistics.Of(kNoTimeLimit).games, 1);
  EXPECT_EQ(statistics.Of(kNoTimeLimit).seconds(), 2000);
  EXPECT_EQ(statistics.Of(180).games, 2);
  const std::string text = FormatStatistics(statistics);
  EXPECT_EQ(text.find("level-time 0\r\n"), std::string("vimbo21 statistics 1\r\n").size());
  EXPECT_EQ(ParseStatistics(text), statistics);
}

// What the file holds is taken only as written: any other version, any line out of place, and
// any figure at odds with the others makes it unreadable.
TEST(StatisticsTextTest, AnythingElseIsUnreadable) {
  const std::string good(kTwoLevelTimesText);
  auto edited = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  std::string fifty_one_totals = "last";
  for (int n = 0; n <= 50; ++n) fifty_one_totals += " 250";
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another version", edited("statistics 1", "statistics 2")},
      {"no end", edited("end\r\n", "")},
      {"a line after the end", good + "games 1\r\n"},
      {"a line missing", edited("jokers 0\r\ncards 1\r\n", "cards 1\r\n")},
      {"two lines swapped", edited("jokers 0\r\ncards 1\r\n", "cards 1\r\njokers 0\r\n")},
      {"levels out of order", edited("level 2 0 0 0\r\nlevel 3", "level 3 0 0 0\r\nlevel 2")},
      {"sections out of order",
       "vimbo21 statistics 1\r\n" +
           good.substr(good.find("level-time 180"),
                       good.find("end\r\n") - good.find("level-time 180")) +
           good.substr(good.find("level-time 120"),
                       good.find("level-time 180") - good.find("level-time 120")) +
           "end\r\n"},
      {"a section twice", edited("level-time 180", "level-time 120")},
      {"a level time past an hour", edited("level-time 120", "level-time 3601")},
      {"a negative level time", edited("level-time 120", "level-time -120")},
      {"two blanks", edited("games 1", "games  1")},
      {"a blank at the end", edited("games 1", "games 1 ")},
      {"a plus sign", edited("games 1", "games +1")},
      {"not a number", edited("games 1", "games one")},
      {"a number too large", edited("cards 13", "cards 99999999999999999999")},
      {"a number missing", edited("columns 0 0 4", "columns 0 4")},
      {"a best total past 32 bits", edited("best 3000", "best 3000000000")},
      {"endings that do not add up", edited("endings 1 1 0 0", "endings 2 1 0 0")},
      {"a last total above the best", edited("last 250 3000", "last 250 3001")},
      {"a last total missing", edited("last 250 3000", "last 3000")},
      {"more last totals than are kept", edited("last 250 3000", fifty_one_totals)},
      {"a sum past every total", edited("total-sum 3250", "total-sum 6001")},
      {"more jokers than cards", edited("jokers 0\r\ncards 1\r\n", "jokers 2\r\ncards 1\r\n")},
      {"a level played by more games than there are", edited("level 1 2 3000", "level 1 3 3000")},
      {"seconds past the level's clock", edited("level 1 1 250 120", "level 1 1 250 121")},
      {"points in a level nobody played", edited("level 2 0 0 0", "level 2 0 50 0")},
      {"fewer levels played than games", edited("level 1 2 3000 220", "level 1 1 3000 180")},
      {"a game without figures",
       "vimbo21 statistics 1\r\nlevel-time 180\r\ngames 0\r\nendings 0 0 0 0\r\nbest 5 1\r\n"
       "total-sum 0\r\ncolumns 0 0 0\r\njokers 0\r\ncards 0\r\nlevel 1 0 0 0\r\nlevel 2 0 0 "
       "0\r\nlevel 3 0 0 0\r\nlevel 4 0 0 0\r\nlast\r\nend\r\n"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(ParseStatistics(text), std::nullopt) << name;
}

class StatisticsFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedFileSystem fs;
  StatisticsFile file{folder / "data", fs};

  std::string Text() const { return folder.Read("data/statistics.21"); }
};

TEST_F(StatisticsFileTest, GamesAreCountedAndReadBack) {
  EXPECT_EQ(file.Read().statistics, Statistics{});
  EXPECT_FALSE(folder.Exists("data"));  // nothing is made before a game is counted

  const StatisticsFile::Outcome first = file.Add(kTimeUp, 1000);
  EXPECT_EQ(first.set_aside_as, std::nullopt);
  Statistics expected;
  expected.Add(kTimeUp, 1000);
  EXPECT_EQ(first.statistics, expected);
  file.Add(kAllLocked, 2000);
  expected.Add(kAllLocked, 2000);
  EXPECT_EQ(Text(), FormatStatistics(expected));

  fs.calls.clear();
  EXPECT_EQ(file.Read().statistics, expected);
  std::erase(fs.calls, "close");
  EXPECT_EQ(fs.calls, std::vector<std::string>{});  // a readable file is only read
}

TEST_F(StatisticsFileTest, ResetForgetsOneLevelTime) {
  GameRecord quick = kTimeUp;
  quick.level_time = 120;
  quick.level_seconds_played[1] = 100;
  file.Add(kTimeUp, 1000);
  file.Add(quick, 2000);
  const StatisticsFile::Outcome reset = file.Reset(180);
  Statistics left;
  left.Add(quick, 2000);
  EXPECT_EQ(reset.statistics, left);
  EXPECT_EQ(file.Read().statistics, left);

  // Nothing to forget: nothing written.
  const std::string before = Text();
  fs.calls.clear();
  file.Reset(180);
  EXPECT_EQ(std::count(fs.calls.begin(), fs.calls.end(), "rename"), 0);
  EXPECT_EQ(Text(), before);
}

// Whatever cannot be read is kept aside under a clear name, by whichever operation finds it
// first, exactly once; counting starts afresh, and an earlier file kept aside is never replaced.
TEST_F(StatisticsFileTest, AnUnreadableFileIsKeptAsideOnce) {
  const std::string golden(kTwoLevelTimesText);
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> make;
  } cases[] = {
      {"damaged", [](const TempFolder& f) { f.Write("data/statistics.21", "x\r\ny\r\n"); }},
      {"of another version",
       [](const TempFolder& f) {
         f.Write("data/statistics.21", "vimbo21 statistics 2\r\nend\r\n");
       }},
      {"cut short",
       [&](const TempFolder& f) { f.Write("data/statistics.21", golden.substr(0, 200)); }},
      {"empty", [](const TempFolder& f) { f.Write("data/statistics.21", ""); }},
      {"a folder", [](const TempFolder& f) { f.Write("data/statistics.21/inside", "kept"); }},
      {"a FIFO",
       [](const TempFolder& f) {
         f.MakeFolder("data");
         f.MakeFifo("data/statistics.21");
       }},
  };
  const std::pair<const char*, std::function<StatisticsFile::Outcome(StatisticsFile&)>>
      operations[] = {{"read", [](StatisticsFile& f) { return f.Read(); }},
                      {"add", [](StatisticsFile& f) { return f.Add(kTimeUp, 1000); }},
                      {"reset", [](StatisticsFile& f) { return f.Reset(180); }}};
  for (const auto& c : cases) {
    for (const auto& [operation, run] : operations) {
      SCOPED_TRACE(std::string(c.name) + ", " + operation);
      TempFolder place;
      StatisticsFile statistics(place / "data");
      c.make(place);
      const auto kept = std::filesystem::symlink_status(place / "data/statistics.21");
      const std::string bytes = kept.type() == std::filesystem::file_type::regular
                                    ? place.Read("data/statistics.21")
                                    : "";
      // A file kept aside earlier keeps its name: this one takes the next.
      place.Write("data/statistics.21.damaged", "earlier");

      const StatisticsFile::Outcome outcome = run(statistics);
      EXPECT_EQ(outcome.set_aside_as, place / "data/statistics.21.damaged-2");
      EXPECT_EQ(place.Read("data/statistics.21.damaged"), "earlier");
      const auto aside = std::filesystem::symlink_status(place / "data/statistics.21.damaged-2");
      EXPECT_EQ(aside.type(), kept.type());
      if (kept.type() == std::filesystem::file_type::regular) {
        EXPECT_EQ(place.Read("data/statistics.21.damaged-2"), bytes);
      }
      if (kept.type() == std::filesystem::file_type::directory) {
        EXPECT_EQ(place.Read("data/statistics.21.damaged-2/inside"), "kept");
      }
      Statistics afresh;
      if (std::string(operation) == "add") afresh.Add(kTimeUp, 1000);
      EXPECT_EQ(outcome.statistics, afresh);
      EXPECT_EQ(statistics.Read().statistics, afresh);
      EXPECT_EQ(statistics.Read().set_aside_as, std::nullopt);  // told once
    }
  }
}

// Through a link, a damaged file is kept aside beside the link's target, and the link still leads
// to the statistics; what is not a file there is not ours to move, and is refused.
TEST_F(StatisticsFileTest, ThroughALinkOnlyAFileIsKeptAside) {
  folder.Write("elsewhere/real.21", "damaged");
  folder.MakeFolder("data");
  std::filesystem::create_symlink(folder / "elsewhere/real.21", folder / "data/statistics.21");
  const StatisticsFile::Outcome outcome = file.Add(kTimeUp, 1000);
  EXPECT_EQ(outcome.set_aside_as, folder / "elsewhere/real.21.damaged");
  EXPECT_EQ(folder.Read("elsewhere/real.21.damaged"), "damaged");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "data/statistics.21"));
  EXPECT_EQ(file.Read().statistics.Of(180).games, 1);

  folder.MakeFolder("somebodys");
  std::filesystem::remove(folder / "data/statistics.21");
  std::filesystem::create_symlink(folder / "somebodys", folder / "data/statistics.21");
  for (const auto& operation : std::vector<std::function<void()>>{
           [&] { file.Read(); }, [&] { file.Add(kTimeUp, 1000); }, [&] { file.Reset(180); }}) {
    try {
      operation();
      ADD_FAILURE() << "a folder behind a link was taken";
    } catch (const FileError& error) {
      EXPECT_EQ(error.code().value(), EISDIR);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "somebodys"));
    EXPECT_FALSE(folder.Exists("somebodys.damaged"));
  }
}

}  // namespace
}  // namespace storage
