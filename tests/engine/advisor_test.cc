// The greedy rule, and what the advisor answers: open columns only, the same answer for the same
// question, the plain best where there is one, and nothing once it is cancelled.
#include "engine/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/board_values.h"
#include "engine/fast_board.h"
#include "engine/lookahead.h"
#include "tests/support/scripted_random.h"

namespace engine {
namespace {

constexpr int kAce = board::kAceKind, kJoker = board::kJokerKind, kKing = board::kKingKind;
constexpr Column kLocked{0, 3, 0, true};

// Columns 1..4 and the card waiting, the level's whole deck but that card to come.
using Columns = std::array<Column, board::kColumns>;
Position At(const Columns& columns, int kind, int level = 1) {
  Position position;
  std::copy(columns.begin(), columns.end(), position.columns.begin() + 1);
  position.kind = kind;
  position.level = level;
  position.left = CardsLeft({}, DeckOfLevel(level).copies_per_kind);
  --position.left[kind];
  return position;
}

TEST(AdvisorTest, GreedyRule) {
  const struct {
    const char* name;
    Columns columns;
    int kind;
    int column;
  } cases[] = {
      {"a clear on the highest column", {{{10, 1}, {}, {10, 1}, {5, 1}}}, kAce, 3},
      {"five cards clear too", {{{12, 4}, {3, 1}, {}, {}}}, 2, 1},
      {"else no bust, on the lowest total", {{{18, 2}, {9, 1}, {4, 1}, {15, 2}}}, 8, 3},
      {"a locked column is never chosen", {{kLocked, {18, 2}, kLocked, {16, 2}}}, kKing, 4},
      {"a joker clears the highest open column", {{{}, {}, {}, kLocked}}, kJoker, 3},
      {"all bust: the lowest total", {{{20, 2}, {14, 2}, {19, 3}, kLocked}}, kKing, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GreedyColumn(At(c.columns, c.kind)), c.column) << c.name;
  }
  EXPECT_EQ(GreedyColumn(At({{kLocked, kLocked, kLocked, kLocked}}, 5)), 0);
}

TEST(AdvisorTest, RanksTheOpenColumnsTheSameWayEachTime) {
  const Position position = At({{{12, 2}, kLocked, {7, 1}, {}}}, 9, 2);
  Advisor advisor;
  const std::vector<ColumnValue> ranked = advisor.Rank(position);
  ASSERT_EQ(ranked.size(), 3u);
  std::vector<int> columns;
  for (std::size_t n = 0; n < ranked.size(); ++n) {
    columns.push_back(ranked[n].column);
    if (n > 0) {
      EXPECT_GE(ranked[n - 1].points, ranked[n].points);
    }
  }
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, (std::vector<int>{1, 3, 4}));

  // Another advisor, and the same one asked again, answer alike to the point.
  Advisor other;
  advisor.Rank(At({{{}, {}, {}, {}}}, 5));
  for (Advisor* asked : {&advisor, &other}) {
    const std::vector<ColumnValue> again = asked->Rank(position);
    ASSERT_EQ(again.size(), ranked.size());
    for (std::size_t n = 0; n < ranked.size(); ++n) {
      EXPECT_EQ(again[n].column, ranked[n].column);
      EXPECT_EQ(again[n].points, ranked[n].points);
    }
  }
  EXPECT_EQ(advisor.Choose(position), ranked.front().column);
  EXPECT_EQ(advisor.Choose(At({{kLocked, kLocked, kLocked, kLocked}}, 5)), 0);
}

TEST(AdvisorTest, AnswersALevelsEndAsAfreshWhateverItWasAskedBefore) {
  // The advisor keeps the end of a level it worked out exactly and answers the positions after
  // it from there: each answer must be the one a new advisor gives, whether the end was worked
  // out whole or given up past the limit, and also after the end of another level.
  AdvisorOptions options;
  options.exact_cards = 9;
  // The levels are reached by quicker play, with no exact end of its own.
  AdvisorOptions quick_options;
  quick_options.search_boards = 3000;
  quick_options.exact_cards = 0;
  for (const std::int64_t limit : {std::int64_t{16'000}, std::int64_t{400}}) {
    options.exact_positions = limit;
    for (int level = 1; level <= 2; ++level) {
      Advisor kept(options);
      for (unsigned seed = 1; seed <= 6; ++seed) {
        ScriptedRandom random({}, 900u + seed);
        Position position;
        position.level = level;
        position.left = CardsLeft({}, DeckOfLevel(level).copies_per_kind);
        Advisor quick(quick_options);
        while (position.LockedColumns() < board::kColumns && position.CardsLeft() > 0) {
          position.kind = DealKind(position.left, random);
          const bool exact = position.CardsLeft() + 1 <= options.exact_cards;
          if (exact) {
            const std::vector<ColumnValue> expected = Advisor(options).Rank(position);
            const std::vector<ColumnValue> answered = kept.Rank(position);
            ASSERT_EQ(answered.size(), expected.size());
            for (std::size_t n = 0; n < expected.size(); ++n) {
              EXPECT_EQ(answered[n].column, expected[n].column) << "seed " << seed;
              EXPECT_EQ(answered[n].points, expected[n].points) << "seed " << seed;
            }
          }
          const int c = exact ? kept.Choose(position) : quick.Choose(position);
          position.columns[c] = Place(position.columns[c], position.kind, c).after;
        }
      }
    }
  }
}

TEST(AdvisorTest, TakesThePlainBest) {
  const struct {
    const char* name;
    Columns columns;
    int kind;
    int level;
    int column;
  } cases[] = {
      // A fourth lock ends the game and loses the levels to come; the 2 fits on column 4.
      {"no fourth lock", {{kLocked, kLocked, {20, 2}, {12, 2}}}, 2, 1, 4},
      {"a king on the empty column", {{{14, 2}, {15, 2}, {13, 2}, {}}}, kKing, 3, 4},
  };
  Advisor advisor;
  for (const auto& c : cases) {
    const std::vector<ColumnValue> ranked = advisor.Rank(At(c.columns, c.kind, c.level));
    ASSERT_FALSE(ranked.empty()) << c.name;
    EXPECT_EQ(ranked.front().column, c.column) << c.name;
  }
}

TEST(AdvisorTest, AtTheLevelsEndKeepsTheCardsOnTheBoard) {
  // The last card of the last level: a 3 onto column 1 makes five cards and empties it for
  // 100, losing four cards' leftover bonus (800); onto column 2 it stays for 200 more.
  Position position = At({{{10, 4}, {4, 1}, kLocked, kLocked}}, 3, 4);
  position.left = {};
  Advisor advisor;
  const std::vector<ColumnValue> ranked = advisor.Rank(position);
  ASSERT_EQ(ranked.size(), 2u);
  EXPECT_EQ(ranked[0].column, 2);
  // 50 for the card and 200 for each of the 4 + 2 + 3 + 3 cards left on the board.
  EXPECT_DOUBLE_EQ(ranked[0].points, 50 + 200 * 12);
  EXPECT_DOUBLE_EQ(ranked[1].points, 50 + 100 + 200 * 7);
}

TEST(AdvisorTest, CancelledGivesNoAnswer) {
  std::atomic<bool> cancel{true};
  Advisor advisor;
  EXPECT_TRUE(advisor.Rank(At({{{}, {}, {}, {}}}, 7), &cancel).empty());
  Position endgame = At({{{10, 4}, {4, 1}, {}, {}}}, 3, 4);
  endgame.left = {};
  endgame.left[5] = 1;
  EXPECT_TRUE(advisor.Rank(endgame, &cancel).empty());
  cancel = false;
  EXPECT_FALSE(advisor.Rank(endgame, &cancel).empty());
}

TEST(AdvisorTest, SearchWeighsEachBoardAsItsWorth) {
  // One card deep, the search's last layer works each column's worth out from what the card
  // changes; it must come to what the board's own worth gives, for every next kind, on boards of
  // every kind: locked columns, a fourth lock to come, the level's last card, every level.
  std::mt19937 random(26);
  std::uniform_int_distribution<int> kind_of(board::kFirstCardKind, board::kJokerKind);
  int checked = 0;
  for (int n = 0; n < 400; ++n) {
    Position position;
    position.level = 1 + n % kLevels;
    position.left = CardsLeft({}, DeckOfLevel(position.level).copies_per_kind);
    for (int c = 1; c <= board::kColumns; ++c) {
      for (int cards = static_cast<int>(random() % 5); cards > 0; --cards) {
        const int kind = kind_of(random);
        if (position.left[kind] == 0) continue;
        --position.left[kind];
        const Placement placement = Place(position.columns[c], kind, c);
        if (placement.outcome == ColumnOutcome::kLocked && random() % 3 != 0) {
          position.columns[c] = placement.after;
          break;
        }
        if (placement.outcome == ColumnOutcome::kCounted) position.columns[c] = placement.after;
      }
    }
    if (position.LockedColumns() == board::kColumns) position.columns[2] = {};
    for (int drop = static_cast<int>(random() % 56); drop > 0 && position.CardsLeft() > 1;) {
      const int kind = kind_of(random);
      if (position.left[kind] > 0) --position.left[kind], --drop;
    }
    // The ten-point kinds are weighed as one, dealt as the one with most copies left: exact
    // where none of them is down to its last copy.
    for (int kind = 10; kind <= board::kKingKind; ++kind) {
      if (position.left[kind] == 1) position.left[kind] = 0;
    }
    const int later = position.CardsLeft();
    if (later == 0) continue;
    const double following = FollowingLevelsPoints(position.level);
    const board_values::LearnedLevel values = board_values::Learned(position.level);
    const fast::FastBoard board = fast::FastBoardOf(position);

    double sum = 0;
    int kinds = 0;
    for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
      if (board.left[kind] == 0) continue;
      fast::FastBoard dealt = board;
      if (--dealt.left[kind] == 0) dealt.kinds_left &= static_cast<std::uint16_t>(~(1u << kind));
      double best = -1e300;
      for (int c = 1; c <= board::kColumns; ++c) {
        if (dealt.locked[c]) continue;
        fast::FastBoard after = dealt;
        const int points = Lookahead::Place(after, c, kind);
        best = std::max(best, points + board_values::Worth(values, after, later - 1, following));
      }
      sum += best;
      ++kinds;
    }
    Lookahead lookahead;
    lookahead.Begin(values, following, Deal::kByKind);
    EXPECT_NEAR(lookahead.Expect(board, later, 1), sum / kinds, 1e-6) << "board " << n;
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace engine
