// Whole games with scripted decks, each ending, a level change, loaded games and a reset, counted
// in the real statistics file and checked against the figures the test keeps itself; and the
// game's end going on whatever becomes of the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <new>

#include "engine/statistics_log.h"
#include "storage/keys.h"
#include "storage/saved_game_file.h"
#include "storage/statistics_file.h"
#include "tests/engine/game_fixture.h"

namespace engine::testing {
namespace {

using storage::Tally;

// Level 1's deck (two of each kind, six jokers) in an order where each card goes to column 1:
// ten and ace, two tens and a joker, a lone joker, 9 8 4, 7 6 5 3 all make 21; the two 2s stay.
const std::initializer_list<int> kLevel1Deck = {10, 14, 11, 14, 12, 13, 15, 12, 13, 15, 10,
                                                11, 15, 15, 15, 15, 9,  8,  4,  9,  8,  4,
                                                7,  6,  5,  3,  7,  6,  5,  3,  2,  2};
// Level 4's deck (four of each kind, six jokers) the same way; the four 2s stay.
const std::initializer_list<int> kLevel4Deck = {
    10, 14, 11, 14, 12, 14, 13, 14, 10, 11, 15, 12, 13, 15, 10, 11, 15, 12, 13, 15,
    10, 11, 15, 12, 13, 15, 9,  8,  4,  9,  8,  4,  9,  8,  4,  9,  8,  4,  7,  6,
    5,  3,  7,  6,  5,  3,  7,  6,  5,  3,  7,  6,  5,  3,  2,  2,  2,  2};

class StatisticsGameTest : public GameTest {
 protected:
  StatisticsGameTest() {
    game.set_log(&log);
    game.SetAnimationSpeed(1);
  }

  // The figures of three-minute games in the file, as the window reads them.
  Tally Figures() { return storage::StatisticsFile(folder.path()).Read().statistics.Of(180); }
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) game.ClockTick();
  }
  // Places every card of the deck into column 1.
  void PlayIntoColumnOne(std::size_t cards) {
    for (std::size_t card = 0; card < cards; ++card) PlaceAndWait(1);
  }
  void SaveGame(std::int32_t total, int level) {
    storage::SavedGameFile(folder.path(), std::string(storage::kSaveKey)).Write(total, level);
  }

  std::int64_t now = 1'700'000'000;
  ScriptedFileSystem statistics_fs;  // the statistics' own, so that their writes fail alone
  StatisticsLog log{folder.path(), view, statistics_fs, [this] { return now; }};
};

TEST_F(StatisticsGameTest, EveryEndingIsCountedAsThePlayerCountedIt) {
  // Four locked columns: 12 cards at 50, and each left on the board at 200.
  StartWith({10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8});
  PlaceAndWait(1);
  Ticks(5);
  Place({1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
  ASSERT_EQ(LastBox(),
            "info: Игра закончена. Все столбцы заблокированны.\r\nВам удалось набрать "
            "3000 очков!");

  // Time up: one card, 180 seconds.
  now += 600;
  StartWith({4});
  Place({3});
  Ticks(180);
  ASSERT_EQ(LastBox(), "info: Время игры вышло.\r\nВам удалось набрать 250 очков!");

  // Ended by the player: a joker completes column 2, five cards column 1; the 9 waits unplaced.
  now += 600;
  StartWith({15, 2, 3, 4, 5, 6, 9});
  Place({2, 1, 1, 1, 1, 1});
  Ticks(3);
  game.EndGame();
  ASSERT_EQ(LastBox(), "info: Игра отменена.\r\nВам удалось набрать 600 очков!");

  // Level 1 played out (32 cards, 12 columns at 21, 2 cards left) and ended in level 2.
  now += 600;
  StartWith(kLevel1Deck);
  Deal({7});  // level 2's first card
  PlaceAndWait(1);
  Ticks(10);
  PlayIntoColumnOne(kLevel1Deck.size() - 1);
  ASSERT_EQ(state().level, 2);
  PlaceAndWait(4);
  Ticks(4);
  game.EndGame();
  ASSERT_EQ(LastBox(), "info: Игра отменена.\r\nВам удалось набрать 3450 очков!");

  // The save of that level change loaded: a game of its own, from level 2.
  now += 600;
  Deal({5});
  game.LoadSavedGame();
  PlaceAndWait(1);
  game.EndGame();
  ASSERT_EQ(LastBox(), "info: Игра отменена.\r\nВам удалось набрать 3450 очков!");

  // A save of level 4 loaded and its deck played out (18 columns at 21, 4 cards left).
  now += 600;
  SaveGame(10000, 4);
  Deal(kLevel4Deck);
  game.LoadSavedGame();
  PlayIntoColumnOne(kLevel4Deck.size());
  ASSERT_EQ(LastBox(),
            "info: Карты кончились!\r\nВы прошли все уровни сложности!\r\nВам удалось набрать "
            "15500 очков!");

  Tally expected;
  expected.games = 6;
  expected.endings = {1, 1, 1, 3};  // time up, all locked, all levels, ended by the player
  expected.best_total = 15500;
  expected.best_when = now;
  expected.total_sum = 3000 + 250 + 600 + 3450 + 3450 + 15500;
  expected.columns_by_21 = 1 + 12 + 18;
  expected.columns_by_five = 1;
  expected.columns_locked = 4;
  expected.jokers = 1 + 6 + 6;
  expected.cards = 12 + 1 + 6 + 33 + 1 + 58;
  // Level 1: four games; the most points, 32 × 50 + 12 × 100 + 2 × 200. Level 2: two games of
  // 50 + 200. Level 4: 58 × 50 + 18 × 100 + 4 × 200.
  expected.levels[1] = {4, 3200, 5 + 180 + 3 + 10};
  expected.levels[2] = {2, 250, 4};
  expected.levels[4] = {1, 5500, 0};
  expected.last_totals = {3000, 250, 600, 3450, 3450, 15500};
  EXPECT_EQ(Figures(), expected);
  EXPECT_EQ(view.names_asked, (std::vector<int>{3000, 250, 600, 3450, 3450, 15500}));

  // Reset: counting starts afresh.
  log.file().Reset(180);
  EXPECT_EQ(Figures(), Tally{});
  now += 600;
  StartWith({4});
  Place({3});
  Ticks(180);
  Tally after_reset;
  after_reset.games = 1;
  after_reset.endings = {1, 0, 0, 0};
  after_reset.best_total = after_reset.total_sum = 250;
  after_reset.best_when = now;
  after_reset.cards = 1;
  after_reset.levels[1] = {1, 250, 180};
  after_reset.last_totals = {250};
  EXPECT_EQ(Figures(), after_reset);
}

// A game left for a new one has no end: it is never counted, nor is one replaced by a saved game
// before it placed a card. One whose end stopped at a file error is counted once, however often
// it is ended again.
TEST_F(StatisticsGameTest, OnlyAnEndedGameCountsAndOnlyOnce) {
  StartWith({5, 6});
  Place({1});
  game.StartNewGame();
  SaveGame(900, 2);
  Deal({7});
  game.LoadSavedGame();
  EXPECT_FALSE(folder.Exists("statistics.21"));

  std::filesystem::create_directory(folder / "result.21");  // the result cannot be written
  EXPECT_THROW(game.EndGame(), storage::FileError);
  EXPECT_TRUE(state().game_active);
  EXPECT_THROW(game.EndGame(), storage::FileError);
  const Tally figures = Figures();
  EXPECT_EQ(figures.games, 1);
  EXPECT_EQ(figures.levels[2].games, 1);
  EXPECT_EQ(figures.last_totals, std::vector<std::int32_t>{900});
}

// A game that passed a level and is replaced, in the next level's Ready state, by the saved game
// of that very level change ends there, with all it played; the loaded game is one of its own.
TEST_F(StatisticsGameTest, AGameReplacedByALoadedOneIsCounted) {
  StartWith(kLevel1Deck);
  Deal({7});  // level 2's first card
  game.PlaceCard(1);
  Ticks(10);
  PlayIntoColumnOne(kLevel1Deck.size() - 1);
  ASSERT_EQ(state().level, 2);
  ASSERT_TRUE(state().game_active);
  ASSERT_TRUE(folder.Exists("save.21"));
  EXPECT_FALSE(folder.Exists("statistics.21"));

  now += 600;
  Deal({5});
  game.LoadSavedGame();
  Tally replaced = Figures();
  EXPECT_EQ(replaced.games, 1);
  EXPECT_EQ(replaced.endings, (std::array<std::int64_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(replaced.cards, 32);
  EXPECT_EQ(replaced.columns_by_21, 12);
  EXPECT_EQ(replaced.levels[1], (Tally::Level{1, 3200, 10}));
  EXPECT_EQ(replaced.levels[2], (Tally::Level{1, 0, 0}));  // ended in it, as "Закончить" does
  EXPECT_EQ(replaced.last_totals, std::vector<std::int32_t>{3200});
  EXPECT_TRUE(view.names_asked.empty());  // ended for the statistics, not offered as a result

  // No saved game left: nothing is replaced, nothing more is counted.
  game.LoadSavedGame();
  EXPECT_EQ(Figures().games, 1);

  game.PlaceCard(1);
  game.EndGame();
  const Tally both = Figures();
  EXPECT_EQ(both.games, 2);
  EXPECT_EQ(both.cards, 33);
  EXPECT_EQ(both.levels[2].games, 2);
  EXPECT_EQ(both.last_totals, (std::vector<std::int32_t>{3200, 3450}));
}

// Each game counts with the time it began with: six minutes and no limit apart from three, the
// seconds of a level without a limit as many as it took; a saved game goes on at three minutes.
TEST_F(StatisticsGameTest, EachLevelTimeIsCountedApart) {
  game.SetLevelTime(0);
  StartWith({5, 6});
  Place({1});
  Ticks(500);
  game.SetLevelTime(360);  // from the next game on
  game.EndGame();
  game.StartNewGame();
  Place({1});
  Ticks(10);
  game.EndGame();
  SaveGame(900, 2);
  Deal({7});
  game.LoadSavedGame();
  game.EndGame();

  const storage::Statistics all = storage::StatisticsFile(folder.path()).Read().statistics;
  EXPECT_EQ(all.by_level_time.size(), 3u);
  const Tally& unlimited = all.Of(storage::kNoTimeLimit);
  EXPECT_EQ(unlimited.games, 1);
  EXPECT_EQ(unlimited.levels[1].seconds, 500);
  EXPECT_EQ(all.Of(360).games, 1);
  EXPECT_EQ(all.Of(360).levels[1].seconds, 10);
  EXPECT_EQ(Figures().games, 1);
  EXPECT_EQ(Figures().levels[2].games, 1);
}

// A game with hints is not offered to the results table, says so with their number, and is
// counted in a file of its own, leaving the file earlier versions read as it was; a game the
// demonstration placed a card in is neither offered nor counted.
TEST_F(StatisticsGameTest, HelpedGamesAreCountedApartOrNotAtAll) {
  StartWith({5, 6});
  Place({1});
  game.EndGame();
  const std::string plain = folder.Read("statistics.21");
  ASSERT_EQ(Figures().games, 1);
  const std::size_t names = view.names_asked.size();

  struct Case {
    int hints;
    const char* line;
  };
  const Case cases[] = {{1, "Игра с 1 подсказкой в таблицу результатов не заносится."},
                        {2, "Игра с 2 подсказками в таблицу результатов не заносится."},
                        {21, "Игра с 21 подсказкой в таблицу результатов не заносится."}};
  for (const Case& c : cases) {
    StartWith({5, 6});
    for (int hint = 0; hint < c.hints; ++hint) game.CountHint();
    Place({1});
    game.EndGame();
    EXPECT_TRUE(LastBox().ends_with(std::string("\r\n") + c.line)) << LastBox();
  }
  game.CountHint();  // no game: nothing counts
  EXPECT_EQ(view.names_asked.size(), names);
  EXPECT_EQ(folder.Read("statistics.21"), plain);
  EXPECT_TRUE(storage::ParseStatistics(plain).has_value());
  const std::optional<storage::Statistics> hinted =
      storage::ParseStatistics(folder.Read("statistics-hints.21"));
  ASSERT_TRUE(hinted.has_value());
  EXPECT_EQ(hinted->Of(180).games, 3);

  StartWith({5, 6});
  game.PlaceCard(1, Game::Hand::kDemonstration);
  game.CountHint();
  Place({1});
  game.EndGame();
  EXPECT_NE(LastBox().find("демонстрация"), std::string::npos) << LastBox();
  EXPECT_EQ(LastBox().find("подсказк"), std::string::npos) << LastBox();
  EXPECT_EQ(view.names_asked.size(), names);
  EXPECT_EQ(folder.Read("statistics.21"), plain);
  EXPECT_EQ(storage::StatisticsFile(folder.path(), storage::FileSystem::Default(),
                                    storage::kHintedFileName, storage::kHintedThisVersionFileName)
                .Read()
                .statistics.Of(180)
                .games,
            3);

  // The next game is the player's own again.
  StartWith({5, 6});
  Place({1});
  game.EndGame();
  EXPECT_EQ(Figures().games, 2);
  EXPECT_EQ(view.names_asked.size(), names + 1);
}

// The help a game had goes with its save at a level change: loaded in another run of the game, it
// is still not offered to the results table and is counted as the game it goes on; each save
// replaces the help of the one before, and a save without help leaves none.
TEST_F(StatisticsGameTest, HelpGoesWithTheSaveAtALevelChange) {
  const struct {
    const char* what;
    int hints;
    bool demonstrated;
    const char* line;  // the closing box's last line, for a game with help
  } cases[] = {
      {"hints", 2, false, "Игра с 2 подсказками в таблицу результатов не заносится."},
      {"the demonstration", 0, true,
       "В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику."},
      {"no help", 0, false, nullptr},
  };
  for (const auto& c : cases) {
    // The level change of a game with a hint saves first.
    StartWith(kLevel1Deck);
    game.CountHint();
    PlayIntoColumnOne(kLevel1Deck.size());
    ASSERT_EQ(state().level, 2) << c.what;

    StartWith(kLevel1Deck);
    for (int hint = 0; hint < c.hints; ++hint) game.CountHint();
    if (c.demonstrated) game.PlaceCard(1, Game::Hand::kDemonstration);
    PlayIntoColumnOne(kLevel1Deck.size() - (c.demonstrated ? 1 : 0));
    ASSERT_EQ(state().level, 2) << c.what;

    // Another run of the game goes on with it.
    Game next{view, random, folder.path(), fs};
    next.set_log(&log);
    ASSERT_TRUE(next.LoadSavedGame().loaded) << c.what;
    EXPECT_EQ(next.hints(), c.hints) << c.what;
    EXPECT_EQ(next.demonstrated(), c.demonstrated) << c.what;
    EXPECT_FALSE(folder.Exists("save-help.21")) << c.what;
    const std::size_t names = view.names_asked.size();
    next.PlaceCard(1);
    next.EndGame();
    if (c.line != nullptr) {
      EXPECT_TRUE(LastBox().ends_with(std::string("\r\n") + c.line)) << c.what << LastBox();
      EXPECT_EQ(view.names_asked.size(), names) << c.what;
    } else {
      EXPECT_EQ(view.names_asked.size(), names + 1) << c.what;
    }
  }
  EXPECT_EQ(Figures().games, 1);
  const storage::Statistics hinted =
      storage::StatisticsFile(folder.path(), storage::FileSystem::Default(),
                              storage::kHintedFileName, storage::kHintedThisVersionFileName)
          .Read()
          .statistics;
  EXPECT_EQ(hinted.Of(180).games, 1);
  EXPECT_EQ(hinted.Of(180).levels[2].games, 1);
}

// A statistics file that cannot be written costs the statistics that game, with the error box of
// the stored files, after the closing box and before the name dialog; the result is still
// offered. A damaged one is kept aside and told once.
TEST_F(StatisticsGameTest, TheGamesEndGoesOnWhateverBecomesOfTheFile) {
  std::vector<std::size_t> names_at_box;
  view.on_box = [&] { names_at_box.push_back(view.names_asked.size()); };
  statistics_fs.fail_call = "rename";
  statistics_fs.fail_errno = ENOSPC;
  StartWith({5});
  Place({1});
  game.EndGame();
  EXPECT_EQ(view.boxes, (std::vector<std::string>{
                            "info: Игра отменена.\r\nВам удалось набрать 250 очков!",
                            "error: Не удалось заменить файл \"" + folder / "statistics.21" +
                                "\": недостаточно места на диске."}));
  EXPECT_EQ(names_at_box, (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(view.names_asked, std::vector<int>{250});
  EXPECT_EQ(game.results().ReadAll().size(), 1u);
  EXPECT_FALSE(state().game_active);
  EXPECT_FALSE(folder.Exists("statistics.21"));

  statistics_fs.fail_call.clear();
  folder.Write("statistics.21", "vimbo21 statistics\r\n");
  view.boxes.clear();
  for (int round = 0; round < 2; ++round) {
    StartWith({5});
    Place({1});
    game.EndGame();
  }
  const std::string kEnded = "info: Игра отменена.\r\nВам удалось набрать 250 очков!";
  const std::string kept_aside =
      SetAsideText(folder / "statistics.21", folder / "statistics.21.damaged");
  EXPECT_EQ(view.boxes, (std::vector<std::string>{kEnded, "info: " + kept_aside, kEnded}));
  EXPECT_EQ(folder.Read("statistics.21.damaged"), "vimbo21 statistics\r\n");
  EXPECT_EQ(Figures().games, 2);
  EXPECT_EQ(view.names_asked, (std::vector<int>{250, 250, 250}));

  // A damaged file whose write fails: kept aside in one step with the write, so nothing is kept
  // aside yet and only the failure is told; the next game keeps it aside and tells that, once.
  auto end_two_games_the_first_failing = [&] {
    statistics_fs.fail_call = "fdatasync";
    statistics_fs.fail_errno = EIO;
    view.boxes.clear();
    StartWith({5});
    Place({1});
    game.EndGame();
    statistics_fs.fail_call.clear();
    for (int round = 0; round < 2; ++round) {
      StartWith({5});
      Place({1});
      game.EndGame();
    }
  };
  const std::string kFailed = "Не удалось сохранить на диск файл \"" + folder / "statistics.21" +
                              "\": ошибка ввода-вывода.";
  folder.Write("statistics.21", "damaged\r\n");
  end_two_games_the_first_failing();
  EXPECT_EQ(view.boxes,
            (std::vector<std::string>{kEnded, "error: " + kFailed, kEnded,
                                      "info: " + SetAsideText(folder / "statistics.21",
                                                              folder / "statistics.21.damaged-2"),
                                      kEnded}));
  EXPECT_EQ(folder.Read("statistics.21.damaged-2"), "damaged\r\n");
  EXPECT_EQ(Figures().games, 2);

  // A folder at the name can only be renamed aside: a write failing after that names both in
  // one box, and no later game tells it again.
  std::filesystem::remove(folder / "statistics.21");
  folder.Write("statistics.21/inside", "kept");
  end_two_games_the_first_failing();
  EXPECT_EQ(
      view.boxes,
      (std::vector<std::string>{
          kEnded,
          "error: " + SetAsideText(folder / "statistics.21", folder / "statistics.21.damaged-3") +
              "\r\n" + kFailed,
          kEnded, kEnded}));
  EXPECT_EQ(folder.Read("statistics.21.damaged-3/inside"), "kept");
  EXPECT_EQ(Figures().games, 2);

  // A newer version's file: told once in the run, left as it is, the games counted beside it.
  const std::string newer = "vimbo21 statistics 9\r\n";
  folder.Write("statistics.21", newer);
  view.boxes.clear();
  for (int round = 0; round < 2; ++round) {
    StartWith({5});
    Place({1});
    game.EndGame();
  }
  EXPECT_EQ(
      view.boxes,
      (std::vector<std::string>{
          kEnded,
          "info: " + NewerVersionText(folder / "statistics.21", folder / "statistics.21.version-2"),
          kEnded}));
  EXPECT_EQ(folder.Read("statistics.21"), newer);
  EXPECT_EQ(log.file().Read().statistics.Of(180).games, 2);
}

// An error no file operation raises (memory run out, here from the file system's first call)
// is told in the player's language, and the game's end goes on to the name dialog.
TEST_F(StatisticsGameTest, AnUnexpectedErrorDoesNotStopTheGamesEnd) {
  struct OutOfMemory : storage::FileSystem {
    int OpenAt(int, const char*, int, mode_t) override { throw std::bad_alloc(); }
  } out_of_memory;
  StatisticsLog failing(folder.path(), view, out_of_memory);
  game.set_log(&failing);
  StartWith({5});
  Place({1});
  game.EndGame();
  EXPECT_EQ(view.boxes,
            (std::vector<std::string>{"info: Игра отменена.\r\nВам удалось набрать 250 очков!",
                                      "error: Игра не записана в статистику: не хватило памяти."}));
  EXPECT_EQ(view.names_asked, std::vector<int>{250});
  EXPECT_FALSE(state().game_active);
  EXPECT_TRUE(failing.waiting().empty());
  game.set_log(&log);
}

// Another copy of the game stopped while it holds the statistics' lock (Ctrl+Z, a debugger):
// this copy's game end neither waits nor loses the game. The player is told, the games wait in
// memory and are written at the next game's end once the lock is free, or at the program's exit.
TEST_F(StatisticsGameTest, AStoppedCopyHoldingTheLockFreezesNothingAndLosesNoGame) {
  auto stopped_copy = [&] {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      const int lock = ::open((folder / ".statistics.21.lock").c_str(), O_RDWR | O_CREAT, 0600);
      if (lock < 0 || ::flock(lock, LOCK_EX) != 0) ::_exit(1);
      (void)!::write(ready[1], "x", 1);
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
  };
  auto end_copy = [](pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  };
  const std::string kEnded = "info: Игра отменена.\r\nВам удалось набрать 250 очков!";
  const std::string kWaiting =
      "info: Файл статистики \"" + folder / "statistics.21" +
      "\" сейчас занят другой копией игры.\r\nЭта игра не потеряна: она будет записана в "
      "статистику в конце следующей игры или при выходе из игры.";

  pid_t child = stopped_copy();
  StartWith({5});
  Place({1});
  game.EndGame();
  EXPECT_EQ(view.boxes, (std::vector<std::string>{kEnded, kWaiting}));
  EXPECT_EQ(view.names_asked, std::vector<int>{250});  // the end sequence went on
  EXPECT_EQ(log.waiting().size(), 1u);
  EXPECT_FALSE(folder.Exists("statistics.21"));
  end_copy(child);

  StartWith({4});
  Place({3});
  game.EndGame();
  EXPECT_TRUE(log.waiting().empty());
  EXPECT_EQ(Figures().games, 2);
  EXPECT_EQ(Figures().last_totals, (std::vector<std::int32_t>{250, 250}));

  // At the exit, the games still waiting are written once the lock is free.
  child = stopped_copy();
  {
    RecordingView other_view;
    StatisticsLog other(folder.path(), other_view);
    other.GameEnded({.total = 70, .level_points = {0, 70}, .cards = 1});
    EXPECT_EQ(other.waiting().size(), 1u);
    end_copy(child);
  }
  EXPECT_EQ(Figures().games, 3);
  EXPECT_EQ(Figures().last_totals.back(), 70);
}

}  // namespace
}  // namespace engine::testing
