// The statistics: the tally of finished games, its text, and the file, which never overwrites
// what it cannot read.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "storage/file_error.h"
#include "storage/statistics.h"
#include "storage/statistics_file.h"
#include "tests/storage/other_user.h"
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

// As earlier versions of the game wrote them, without a checksum.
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

// As this version writes them: version 2, then the CRC-32 of everything above (reckoned apart,
// with zlib's crc32).
const std::string kTwoLevelTimesTextNow =
    "vimbo21 statistics 2" + std::string(kTwoLevelTimesText.substr(20)) + "sum b4362209\r\n";

TEST(StatisticsTextTest, EachLevelTimeHasItsSection) {
  const Statistics statistics = TwoLevelTimes();
  EXPECT_EQ(FormatStatistics(statistics), kTwoLevelTimesTextNow);
  EXPECT_EQ(ParseStatistics(kTwoLevelTimesTextNow), statistics);
  EXPECT_EQ(ParseStatistics(kTwoLevelTimesText), statistics);  // an earlier version's file
  EXPECT_EQ(FormatStatistics({}), "vimbo21 statistics 2\r\nend\r\nsum 0a1f3f9d\r\n");
  EXPECT_EQ(ParseStatistics("vimbo21 statistics 2\r\nend\r\nsum 0a1f3f9d\r\n"), Statistics{});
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
  EXPECT_EQ(text.find("level-time 0\r\n"), std::string("vimbo21 statistics 2\r\n").size());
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
      {"a number with a leading zero", edited("games 1", "games 01")},
      {"a zero with a sign", edited("columns 0 0 4", "columns -0 0 4")},
      {"a lone LF", edited("games 1\r\n", "games 1\n")},
      {"a lone CR", edited("games 1\r\n", "games 1\r")},
      {"no line end at the end", good.substr(0, good.size() - 2)},
      {"a version with a leading zero", edited("statistics 1", "statistics 01")},
      {"version 2 without its checksum", edited("statistics 1", "statistics 2")},
      {"a checksum in version 1", good + "sum 00000000\r\n"},
      {"a sum other than that of the last totals", edited("total-sum 3250", "total-sum 3200")},
      {"a best other than the highest of the last totals",
       edited("best 3000 2000\r\ntotal-sum 3250", "best 3100 2000\r\ntotal-sum 3250")},
      {"more games passing all levels than reaching level 4",
       edited("endings 1 0 0 0", "endings 0 0 1 0")},
      {"longer than any file written",
       edited("level-time 120", "level-time 120" + std::string(kMostStatisticsBytes, ' '))},
      {"a game without figures",
       "vimbo21 statistics 1\r\nlevel-time 180\r\ngames 0\r\nendings 0 0 0 0\r\nbest 5 1\r\n"
       "total-sum 0\r\ncolumns 0 0 0\r\njokers 0\r\ncards 0\r\nlevel 1 0 0 0\r\nlevel 2 0 0 "
       "0\r\nlevel 3 0 0 0\r\nlevel 4 0 0 0\r\nlast\r\nend\r\n"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(ParseStatistics(text), std::nullopt) << name;
}

// Beyond fifty games the totals of the earliest are gone: a sum or best no later total explains
// is still one that real games make.
TEST(StatisticsTextTest, PastFiftyGamesTheSumAndBestNeedNotBeAmongTheLast) {
  Tally tally;
  GameRecord game = kTimeUp;
  game.total = 9000;
  tally.Add(game, 1);
  game.total = 10;
  for (int n = 0; n < 50; ++n) tally.Add(game, 2);
  EXPECT_EQ(tally.best_total, 9000);
  EXPECT_TRUE(tally.Consistent(180));
  Statistics statistics;
  statistics.by_level_time[180] = tally;
  EXPECT_EQ(ParseStatistics(FormatStatistics(statistics)), statistics);
}

// A file of this version whose bytes changed anywhere, by one bit or by a whole line edited to
// figures that still agree, is found out by its checksum.
TEST(StatisticsTextTest, TheChecksumFindsEveryFlippedBit) {
  const std::string good = kTwoLevelTimesTextNow;
  for (std::size_t byte = 0; byte < good.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string text = good;
      text[byte] = static_cast<char>(text[byte] ^ (1 << bit));
      EXPECT_EQ(ParseStatistics(text), std::nullopt) << "byte " << byte << ", bit " << bit;
    }
  }
  // Figures that agree with each other but are not the ones summed.
  std::string other = good;
  other.replace(other.find("jokers 0\r\ncards 13"), 18, "jokers 1\r\ncards 13");
  EXPECT_EQ(ParseStatistics(other), std::nullopt);
  other.replace(other.find("jokers 1"), 8, "jokers 0");
  EXPECT_EQ(ParseStatistics(other), TwoLevelTimes());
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
      // Reported until the player is told, by any operation, and then no more.
      const StatisticsFile::Outcome again = statistics.Read();
      EXPECT_EQ(again.statistics, afresh);
      EXPECT_EQ(again.set_aside_as, outcome.set_aside_as);
      statistics.Told(again);
      EXPECT_EQ(statistics.Read().set_aside_as, std::nullopt);
      EXPECT_EQ(statistics.Add(kTimeUp, 1).set_aside_as, std::nullopt);
    }
  }
}

// Only what lies at the file's name in its folder is the statistics: a link there, whatever it
// leads to, is kept aside itself, and what it leads to is neither moved nor written, nor is any
// lock or temporary file made beside it.
TEST_F(StatisticsFileTest, ALinkAtTheNameIsKeptAsideItself) {
  const std::pair<const char*, std::function<void(const TempFolder&)>> targets[] = {
      {"a readable file",
       [](const TempFolder& f) {
         f.Write("elsewhere/real.21", std::string(kTwoLevelTimesTextNow));
       }},
      {"a damaged file", [](const TempFolder& f) { f.Write("elsewhere/real.21", "damaged"); }},
      {"a folder", [](const TempFolder& f) { f.Write("elsewhere/real.21/inside", "kept"); }},
  };
  const std::pair<const char*, std::function<StatisticsFile::Outcome(StatisticsFile&)>>
      operations[] = {{"read", [](StatisticsFile& f) { return f.Read(); }},
                      {"add", [](StatisticsFile& f) { return f.Add(kTimeUp, 1000); }},
                      {"reset", [](StatisticsFile& f) { return f.Reset(180); }}};
  for (const auto& [target, make] : targets) {
    for (const auto& [operation, run] : operations) {
      SCOPED_TRACE(std::string(target) + ", " + operation);
      TempFolder place;
      make(place);
      place.MakeFolder("data");
      std::filesystem::create_symlink(place / "elsewhere/real.21", place / "data/statistics.21");
      StatisticsFile statistics(place / "data");
      const StatisticsFile::Outcome outcome = run(statistics);
      EXPECT_EQ(outcome.set_aside_as, place / "data/statistics.21.damaged");
      EXPECT_TRUE(std::filesystem::is_symlink(place / "data/statistics.21.damaged"));
      EXPECT_EQ(std::filesystem::read_symlink(place / "data/statistics.21.damaged"),
                place / "elsewhere/real.21");
      std::vector<std::string> elsewhere;
      for (const auto& entry : std::filesystem::directory_iterator(place / "elsewhere")) {
        elsewhere.push_back(entry.path().filename());
      }
      EXPECT_EQ(elsewhere, std::vector<std::string>{"real.21"});
      if (std::filesystem::is_regular_file(place / "elsewhere/real.21")) {
        EXPECT_TRUE(place.Read("elsewhere/real.21") == kTwoLevelTimesTextNow ||
                    place.Read("elsewhere/real.21") == "damaged");
      } else {
        EXPECT_EQ(place.Read("elsewhere/real.21/inside"), "kept");
      }
      EXPECT_EQ(statistics.Read().statistics.Of(180).games,
                std::string(operation) == "add" ? 1 : 0);
      EXPECT_FALSE(std::filesystem::is_symlink(place / "data/statistics.21"));
    }
  }
}

// The same damage again and again never stops the counting: no game is lost, and the copies
// kept aside stop at kMostSetAside names, the last taken anew each time.
TEST_F(StatisticsFileTest, RepeatedDamageLosesNoGame) {
  for (int round = 1; round <= 150; ++round) {
    folder.Write("data/statistics.21", "damaged " + std::to_string(round));
    const StatisticsFile::Outcome outcome = file.Add(kTimeUp, round);
    ASSERT_TRUE(outcome.set_aside_as) << round;
    file.Told(outcome);
    ASSERT_EQ(outcome.statistics.Of(180).games, 1) << round;
  }
  EXPECT_EQ(file.Read().statistics.Of(180).games, 1);
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
    static_cast<void>(entry);
    ++entries;
  }
  EXPECT_EQ(entries, 100u + 2u);  // the copies, the statistics and the lock
  EXPECT_EQ(folder.Read("data/statistics.21.damaged-99"), "damaged 99");
  EXPECT_EQ(folder.Read("data/statistics.21.damaged-100"), "damaged 150");
}

// Opening the statistics only reads, even when a damaged file must be kept aside under the lock:
// a lock held by another copy is told as a failed read.
TEST_F(StatisticsFileTest, AReadThatCannotKeepAsideSaysRead) {
  folder.Write("data/statistics.21", "damaged");
  const int held = ::open((folder / "data/.statistics.21.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  fs.lock_wait_ms = 0;
  try {
    file.Read();
    ADD_FAILURE() << "read past another copy's lock";
  } catch (const FileError& error) {
    EXPECT_EQ(error.operation(), FileError::Operation::kRead);
    EXPECT_EQ(error.RussianMessage(), "Не удалось прочитать файл \"" +
                                          folder / "data/statistics.21" +
                                          "\": файл занят другой копией игры.");
  }
  ::close(held);
  EXPECT_EQ(folder.Read("data/statistics.21"), "damaged");
}

// A file far larger than any the game writes is damage found without reading it all: a hundred
// megabytes of line ends are kept aside after reads of a few megabytes at most.
TEST_F(StatisticsFileTest, AHugeFileIsKeptAsideUnreadPastTheBound) {
  folder.MakeFolder("data");
  {
    std::ofstream huge(folder / "data/statistics.21", std::ios::binary);
    const std::string megabyte(1 << 20, '\n');
    for (int n = 0; n < 100; ++n) huge << megabyte;
  }
  fs.trace.clear();
  const StatisticsFile::Outcome outcome = file.Read();
  EXPECT_EQ(outcome.set_aside_as, folder / "data/statistics.21.damaged");
  // Each read takes at most 64 KiB; twice for the look without and then under the lock.
  EXPECT_LE(std::count(fs.trace.begin(), fs.trace.end(), "read"),
            2 * (static_cast<long>(kMostStatisticsBytes >> 16) + 2));
  EXPECT_EQ(std::filesystem::file_size(folder / "data/statistics.21.damaged"), 100u << 20);
  file.Told(outcome);
  EXPECT_EQ(file.Read().set_aside_as, std::nullopt);
}

// A file of a newer version of the game is not damage: it is left byte for byte, and this version
// counts in a file of its own beside it meanwhile, telling each time that it does.
TEST_F(StatisticsFileTest, ANewerVersionsFileIsLeftAsItIs) {
  const std::string newer = "vimbo21 statistics 3\r\nwhatever it holds\r\n";
  folder.Write("data/statistics.21", newer);
  const StatisticsFile::Outcome read = file.Read();
  EXPECT_TRUE(read.newer_version);
  EXPECT_EQ(read.set_aside_as, std::nullopt);
  EXPECT_EQ(read.statistics, Statistics{});
  const StatisticsFile::Outcome added = file.Add(kTimeUp, 1000);
  EXPECT_TRUE(added.newer_version);
  EXPECT_EQ(added.set_aside_as, std::nullopt);
  EXPECT_EQ(added.statistics.Of(180).games, 1);
  EXPECT_TRUE(file.Reset(120).newer_version);
  EXPECT_EQ(file.Read().statistics.Of(180).games, 1);
  EXPECT_EQ(Text(), newer);
  EXPECT_EQ(file.this_version_path(), folder / "data/statistics.21.version-2");
  Statistics expected;
  expected.Add(kTimeUp, 1000);
  EXPECT_EQ(folder.Read("data/statistics.21.version-2"), FormatStatistics(expected));

  // Once the newer version's file is gone, this version's own file is statistics.21 again.
  std::filesystem::remove(folder / "data/statistics.21");
  const StatisticsFile::Outcome back = file.Add(kTimeUp, 2000);
  EXPECT_FALSE(back.newer_version);
  EXPECT_EQ(back.statistics.Of(180).games, 1);
}

// Past kMostGames an add counts nothing, changes nothing, and says so.
TEST_F(StatisticsFileTest, AnAddThatCannotCountSaysSo) {
  Tally full;
  full.games = kMostGames;
  full.endings[0] = kMostGames;
  full.levels[1].games = kMostGames;
  full.last_totals.assign(kLastGamesKept, 0);
  ASSERT_TRUE(full.Consistent(180));
  Statistics statistics;
  statistics.by_level_time[180] = full;
  folder.Write("data/statistics.21", FormatStatistics(statistics));
  const std::string before = Text();
  const StatisticsFile::Outcome outcome = file.Add(kTimeUp, 1000);
  EXPECT_EQ(outcome.uncounted, 1u);
  EXPECT_EQ(outcome.statistics, statistics);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(file.Add(kAllLocked, 1000).uncounted, 1u);
  GameRecord other_time = kTimeUp;
  other_time.level_time = 120;
  other_time.level_seconds_played[1] = 120;
  EXPECT_EQ(file.Add(other_time, 1000).uncounted, 0u);
}

// What an ordinary user meets (run as root, the test acts as nobody): their own damaged file in
// their own folder is kept aside in one step with the write, told until they are told, and left
// with its one name.
TEST(StatisticsOtherUserTest, AnOrdinaryUserKeepsTheirDamagedFileAside) {
  TempFolder place;
  const std::string data = place.MakeFolder("data");
  if (RunningAsRoot()) {
    ASSERT_EQ(::chmod(place.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(data.c_str(), kNobody, kNogroup), 0);
  }
  const int status = InChildAsOtherUser([&] {
    { std::ofstream(data + "/statistics.21", std::ios::binary) << "damaged\r\n"; }
    StatisticsFile file(data);
    const StatisticsFile::Outcome added = file.Add(kTimeUp, 1000);
    if (added.set_aside_as != data + "/statistics.21.damaged") return 1;
    struct stat kept {};
    if (::lstat((data + "/statistics.21.damaged").c_str(), &kept) != 0 || kept.st_nlink != 1) {
      return 2;
    }
    if (file.Read().set_aside_as != added.set_aside_as) return 3;
    file.Told(added);
    const StatisticsFile::Outcome after = file.Read();
    if (after.set_aside_as || after.statistics.Of(180).games != 1) return 4;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(place.Read("data/statistics.21.damaged"), "damaged\r\n");
}

}  // namespace
}  // namespace storage
