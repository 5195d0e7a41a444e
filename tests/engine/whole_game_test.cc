// Thousands of seeded games played to their end by a random player, checked after every event
// against the invariants of the board and an independent count of the score, and at their end
// against an independent count of what the statistics are told.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>
#include <random>

#include "engine/game.h"
#include "tests/engine/recording_log.h"
#include "tests/engine/recording_view.h"
#include "tests/support/careful_player.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"

namespace engine::testing {
namespace {

// Watches the deals and the closing boxes of each level.
struct WatchingView : RecordingView {
  std::vector<int> deals;           // kinds dealt in the level under way
  std::vector<std::string> counts;  // what cardsLeft showed in it
  std::vector<std::vector<int>> finished_decks;
  std::vector<std::vector<std::string>> finished_counts;

  void ShowBankPicture(std::string_view element, int bank_index) override {
    RecordingView::ShowBankPicture(element, bank_index);
    if (element == "currentCard") deals.push_back(bank_index + 1);
  }
  void SetText(std::string_view element, std::string_view text) override {
    RecordingView::SetText(element, text);
    if (element == "cardsLeft") counts.emplace_back(text);
  }
  void ShowInfo(std::string_view text) override {
    RecordingView::ShowInfo(text);
    if (text.starts_with("Карты кончились!")) {
      finished_decks.push_back(deals);
      finished_counts.push_back(counts);
    }
    deals.clear();
    counts.clear();
  }
};

// The player's own tally: what each column holds, what the score must be, and what the game's
// record for the statistics must say (the level under way set by the player before each event).
struct Tally {
  struct Column {
    int total = 0, cards = 0, aces = 0;
    bool locked = false;
  };
  std::array<Column, 5> columns;
  long long score = 0;
  int level = 1;
  storage::GameRecord record;

  void Score(int points) {
    score += points;
    record.level_points[level] += points;
  }

  void Place(int c, int kind) {
    Column& col = columns[c];
    Score(50);
    ++record.cards;
    if (kind == board::kJokerKind) {
      col.total = 21;
      ++record.jokers;
    } else if (kind == board::kAceKind) {
      ++col.cards;
      if (col.total + 11 <= 21) {
        col.total += 11;
        ++col.aces;
      } else {
        col.total += 1;
      }
    } else {
      col.total += board::CardPoints(kind);
      ++col.cards;
    }
    if (col.total > 21 && col.aces > 0) {
      col.total -= 10;
      --col.aces;
    }
    if (col.total > 21) {
      col.total = 0;
      col.locked = true;
      ++record.columns_locked;
    } else if (col.cards == 5 || col.total == 21) {
      ++(col.total == 21 ? record.columns_by_21 : record.columns_by_five);
      Score(100 * c);
      col = Column{};
    }
  }
  // The leftover bonus, and a fresh board.
  void FinishLevel() {
    for (int c = 1; c <= 4; ++c) Score(200 * columns[c].cards);
    columns = {};
  }
  int CarefulColumn(int kind) const {
    ColumnsLook look;
    for (int c = 1; c <= board::kColumns; ++c) {
      look[c] = {columns[c].total, columns[c].cards, columns[c].locked};
    }
    return ::CarefulColumn(look, kind);
  }
};

void CheckBoard(const GameState& s, const Tally& tally, const RecordingView& view) {
  for (int c = 1; c <= 4; ++c) {
    // What the view is told of each column is what the columns hold.
    const Tally::Column& column = tally.columns[c];
    std::string told = column.locked ? "locked, " + std::to_string(column.cards) + " cards"
                                     : std::to_string(column.total) + " points, " +
                                           std::to_string(column.cards) + " cards";
    if (column.aces > 0) told += ", " + std::to_string(column.aces) + " ace as 11";
    ASSERT_EQ(view.column_states[c], told) << "column " << c;
    if (s.column_locked[c]) {
      ASSERT_EQ(s.column_total[c], 0) << "column " << c;
    } else {
      ASSERT_LE(s.column_total[c], 20) << "column " << c;
      ASSERT_LE(s.cards_in_column[c], 4) << "column " << c;
      ASSERT_LE(s.ace_elevens[c], 1) << "column " << c;
    }
    ASSERT_EQ(s.column_total[c], tally.columns[c].total) << "column " << c;
    ASSERT_EQ(s.cards_in_column[c], tally.columns[c].cards) << "column " << c;
    ASSERT_EQ(s.column_locked[c], tally.columns[c].locked) << "column " << c;
  }
  int dealt = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    ASSERT_LE(s.dealt_of_kind[kind], kind == board::kJokerKind ? 6 : s.copies_per_kind)
        << "kind " << kind;
    dealt += s.dealt_of_kind[kind];
  }
  ASSERT_EQ(dealt, s.dealt_count - 1);
}

void CheckFinishedDeck(const std::vector<int>& deck, const std::vector<std::string>& counts,
                       int copies) {
  const int size = 13 * copies + 6;
  ASSERT_EQ(static_cast<int>(deck.size()), size);
  std::map<int, int> of_kind;
  for (int kind : deck) ++of_kind[kind];
  for (int kind = board::kFirstCardKind; kind <= board::kAceKind; ++kind)
    ASSERT_EQ(of_kind[kind], copies) << "kind " << kind;
  ASSERT_EQ(of_kind[board::kJokerKind], 6);
  ASSERT_GT(static_cast<int>(counts.size()), size);
  for (int n = 0; n < size; ++n) ASSERT_EQ(counts[n], std::to_string(size - n));
  for (std::size_t n = size; n < counts.size(); ++n) ASSERT_EQ(counts[n], "0");
}

// How the games ended, over all seeds: decks played out by copies per kind, and game overs.
struct Endings {
  std::array<int, 5> decks{};
  int timed_out = 0, all_locked = 0, all_levels = 0;
};

void PlayOneGame(unsigned seed, const std::string& folder, Endings& endings) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 player(seed);
  WatchingView view;
  view.next_name = "Игрок";
  ScriptedRandom random({}, seed);
  Game game(view, random, folder);
  RecordingLog log;
  game.set_log(&log);
  game.SetAnimationSpeed(1 + seed % 3);
  const double tick_chance = std::array{0.02, 0.3, 0.9}[seed % 3];
  std::bernoulli_distribution tick(tick_chance);
  std::uniform_int_distribution<int> column(1, 4);
  // From a player who clicks anywhere to one who rarely slips.
  std::bernoulli_distribution careful(std::array{0.0, 0.8, 0.99, 1.0}[seed / 3 % 4]);

  Tally tally;
  game.StartNewGame();
  const GameState& s = game.state();

  for (int event = 0; s.game_active; ++event) {
    ASSERT_LT(event, 100000);
    const std::size_t decks_before = view.finished_decks.size();
    const std::size_t boxes_before = view.boxes.size();
    const int copies = s.copies_per_kind;
    tally.level = s.level;

    if (game.clock_running() && tick(player)) {
      ++tally.record.level_seconds_played[tally.level];
      game.ClockTick();
    } else {
      const int kind = view.deals.empty() ? 0 : view.deals.back();
      const int c = careful(player) ? tally.CarefulColumn(kind) : column(player);
      const bool taken = (s.clock_armed || game.clock_running()) && !s.column_locked[c];
      if (taken) tally.Place(c, kind);
      if (game.PlaceCard(c).wait_ms > 0) game.FinishWait();
    }

    if (view.boxes.size() > boxes_before) {
      // A level or the game has ended: the box shows the player's own count, bonus included.
      tally.FinishLevel();
      ASSERT_EQ(view.boxes.back().substr(view.boxes.back().rfind("\r\n")),
                "\r\nВам удалось набрать " + std::to_string(tally.score) + " очков!");
      if (view.finished_decks.size() > decks_before) {
        CheckFinishedDeck(view.finished_decks.back(), view.finished_counts.back(), copies);
        ++endings.decks[copies];
      }
      if (!s.game_active) {
        const std::string& box = view.boxes.back();
        using storage::Ending;
        Ending& ending = tally.record.ending;
        if (box.starts_with("info: Время")) {
          ++endings.timed_out;
          ending = Ending::kTimeUp;
        }
        if (box.starts_with("info: Игра закончена")) {
          ++endings.all_locked;
          ending = Ending::kAllLocked;
        }
        if (box.starts_with("info: Карты")) {
          ++endings.all_levels;
          ending = Ending::kAllLevels;
        }
        // The game as the statistics are told it: once, as the player counted it.
        tally.record.last_level = tally.level;
        tally.record.total = static_cast<std::int32_t>(tally.score);
        ASSERT_EQ(log.games, std::vector{tally.record});
        ASSERT_EQ(view.Shows("cardsLeft"), "0");
        ASSERT_EQ(s.Total(), 0);
        ASSERT_EQ(view.Shows("timeLeft"), "3:00");
        return;
      }
    }
    CheckBoard(s, tally, view);
    ASSERT_EQ(log.games.size(), 0u);  // a new level is no new game
    ASSERT_EQ(view.current_kind, view.deals.empty() ? 0 : view.deals.back());
    ASSERT_EQ(s.current_kind, view.current_kind);
    ASSERT_EQ(s.Total(), tally.score);
    ASSERT_EQ(view.Shows("score"), std::to_string(tally.score));
  }
}

TEST(WholeGameTest, RandomPlayersKeepEveryRule) {
  TempFolder folder;
  Endings endings;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    PlayOneGame(seed, folder.path(), endings);
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The games must have reached every kind of ending for the checks above to mean much.
  std::cout << "decks played out: " << endings.decks[2] << " / " << endings.decks[3] << " / "
            << endings.decks[4] << "; timed out " << endings.timed_out << ", all locked "
            << endings.all_locked << ", all levels " << endings.all_levels << "\n";
  EXPECT_GT(endings.decks[2], 0);
  EXPECT_GT(endings.decks[3], 0);
  EXPECT_GT(endings.decks[4], 0);
  EXPECT_GT(endings.all_levels, 0);
  EXPECT_GT(endings.timed_out, 0);
  EXPECT_GT(endings.all_locked, 0);
}

}  // namespace
}  // namespace engine::testing
