// The reasons a hint gives for a column, and a played game measured against the advisor.
#include "engine/advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "tests/support/scripted_random.h"

namespace engine {
namespace {

constexpr int kAce = board::kAceKind, kJoker = board::kJokerKind, kKing = board::kKingKind;

using Columns = std::array<Column, board::kColumns>;
// Columns 1..4 and the card waiting, with the cards still to come.
Position At(const Columns& columns, int kind, ByKind<std::uint8_t> left) {
  Position position;
  std::copy(columns.begin(), columns.end(), position.columns.begin() + 1);
  position.kind = kind;
  position.left = left;
  return position;
}

ByKind<std::uint8_t> Only(std::initializer_list<std::pair<int, int>> kinds) {
  ByKind<std::uint8_t> left{};
  for (auto [kind, copies] : kinds) left[kind] = static_cast<std::uint8_t>(copies);
  return left;
}

TEST(AdviceTest, ReasonsSayWhatTheCardMakesOfTheColumn) {
  using Kind = ColumnReason::Kind;
  const ByKind<std::uint8_t> many = Only({{2, 1}, {5, 1}, {10, 1}, {kKing, 1}});
  const struct {
    const char* name;
    Column column;
    int number;
    int kind;
    ByKind<std::uint8_t> left;
    ColumnReason expected;
  } cases[] = {
      {"21 on column 3", {10, 1}, 3, kAce, many, {Kind::kMakes21, 21, 350, 2, 0, 0}},
      {"a joker makes 21 at once", {}, 2, kJoker, many, {Kind::kMakes21, 21, 250, 0, 0, 0}},
      {"five cards", {12, 4}, 1, 2, many, {Kind::kFiveCards, 14, 150, 5, 0, 0}},
      {"a bust locks four cards", {18, 3}, 4, kKing, many, {Kind::kLocks, 28, 50, 4, 800, 0}},
      {"nothing left can pass 21", {3, 1}, 1, 8, many, {Kind::kSafe, 11, 50, 2, 0, 0}},
      // 15: the ten and the king pass 21, the two and the five do not.
      {"half the kinds pass 21", {7, 1}, 2, 8, many, {Kind::kRisky, 15, 50, 2, 0, 50}},
      // Kinds are dealt alike however many copies each has: three 2s weigh as one.
      {"by kind, not by copy",
       {10, 1},
       1,
       9,
       Only({{2, 3}, {kKing, 1}}),
       {Kind::kRisky, 19, 50, 2, 0, 50}},
      {"the last card risks nothing", {10, 1}, 1, 9, {}, {Kind::kSafe, 19, 50, 2, 0, 0}},
  };
  for (const auto& c : cases) {
    Columns columns{};
    columns[static_cast<std::size_t>(c.number - 1)] = c.column;
    const ColumnReason got = ReasonFor(At(columns, c.kind, c.left), c.number);
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    EXPECT_EQ(got.total, c.expected.total) << c.name;
    EXPECT_EQ(got.points, c.expected.points) << c.name;
    EXPECT_EQ(got.cards, c.expected.cards) << c.name;
    EXPECT_EQ(got.leftover, c.expected.leftover) << c.name;
    EXPECT_EQ(got.risk_percent, c.expected.risk_percent) << c.name;
  }
}

// A level played by the greedy rule, as a player's moves.
std::vector<PlayedMove> GreedyLevel(int level, unsigned seed) {
  std::vector<PlayedMove> moves;
  ScriptedRandom random({}, seed);
  PlayLevel(level, random, [&](const Position& position) {
    const int column = GreedyColumn(position);
    moves.push_back({position, column});
    return column;
  });
  return moves;
}

TEST(AdviceTest, AReviewListsTheMovesThatCostAndOnlyThose) {
  std::vector<PlayedMove> moves = GreedyLevel(1, 7);
  ASSERT_GT(moves.size(), 10u);
  Advisor advisor({.search_boards = 20'000});
  // The advisor's own columns, but for two moves played elsewhere on purpose.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::vector<ColumnValue> ranking = advisor.Rank(moves[i].position);
    moves[i].column = ranking.front().column;
    if (ranking.size() > 1 && changed.size() < 2 && i % 3 == 0) {
      moves[i].column = ranking.back().column;
      changed.push_back(i);
    }
  }
  ASSERT_EQ(changed.size(), 2u);

  const GameReview review = ReviewGame(moves, nullptr, 20'000, 1);
  EXPECT_EQ(review.moves, static_cast<int>(moves.size()));
  EXPECT_EQ(review.matched, review.moves - 2);
  ASSERT_EQ(review.costly.size(), 2u);
  double lost = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    const CostlyMove& move = review.costly[k];
    const PlayedMove& played = moves[changed[k]];
    EXPECT_EQ(move.number, static_cast<int>(changed[k]) + 1);
    EXPECT_EQ(move.kind, played.position.kind);
    EXPECT_EQ(move.level, 1);
    EXPECT_EQ(move.column, played.column);
    EXPECT_NE(move.advised, played.column);
    EXPECT_GT(move.lost, 0);
    lost += move.lost;
  }
  EXPECT_DOUBLE_EQ(review.total_lost, lost);

  // The threads share the moves out, and change nothing of the answer.
  const GameReview shared = ReviewGame(moves, nullptr, 20'000, 4);
  EXPECT_EQ(shared.matched, review.matched);
  ASSERT_EQ(shared.costly.size(), review.costly.size());
  for (std::size_t k = 0; k < shared.costly.size(); ++k) {
    EXPECT_EQ(shared.costly[k].number, review.costly[k].number);
    EXPECT_DOUBLE_EQ(shared.costly[k].lost, review.costly[k].lost);
  }

  const std::atomic<bool> cancel{true};
  const GameReview cancelled = ReviewGame(moves, &cancel);
  EXPECT_EQ(cancelled.moves, 0);
  EXPECT_TRUE(cancelled.costly.empty());
}

}  // namespace
}  // namespace engine
