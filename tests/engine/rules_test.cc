// The placement rule, what is left of a deck and the leftover bonus, as plain values.
#include "engine/rules.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks the scoring rules as pure functions, with no game, view or files: values go in and the
// returned ones are compared. One table covers a single placement into a given column; the other
// tests cover the count of undealt cards and the bonus for cards left on the board.
constexpr int kAce = board::kAceKind, kJoker = board::kJokerKind, kKing = board::kKingKind;

TEST(RulesTest, EachPlacementComesOutAsTheRulesCountIt) {
  using O = ColumnOutcome;
  const struct {
    const char* name;
    Column before;
    int kind;
    int column;
    // The column with the card in it, before completion or locking is applied, so its total may
    // pass 21: 15 and a 7 give 22. An ace has already fallen back here: 20 and a 5 give 25, less
    // 10 is 15.
    Column filled;
    // What stays on the board: an empty column after a completion, or total 0 with the card count
    // kept after a lock.
    Column after;
    ColumnOutcome outcome;
    // 50 for the placement, plus 100 times the column number if it completes: a joker in column 4
    // gives 50 + 400 = 450. A lock still earns the 50.
    int points;
  } cases[] = {
      {"a card counts its points", {}, 7, 1, {7, 1, 0, false}, {7, 1, 0, false}, O::kCounted, 50},
      {"a king counts 10", {4, 1}, kKing, 1, {14, 2}, {14, 2}, O::kCounted, 50},
      {"an ace on an empty column counts 11", {}, kAce, 2, {11, 1, 1}, {11, 1, 1}, O::kCounted, 50},
      {"a second ace counts 1", {11, 1, 1}, kAce, 2, {12, 2, 1}, {12, 2, 1}, O::kCounted, 50},
      {"10 and an ace make 21", {10, 1}, kAce, 3, {21, 2, 1}, {}, O::kMade21, 350},
      {"an ace at 11 falls back to 1", {20, 2, 1}, 5, 1, {15, 3, 0}, {15, 3, 0}, O::kCounted, 50},
      {"past 21 with no ace at 11 locks", {15, 3}, 7, 4, {22, 4}, {0, 4, 0, true}, O::kLocked, 50},
      {"a joker completes an empty column", {}, kJoker, 4, {21, 0}, {}, O::kMade21, 450},
      {"a joker adds no card", {9, 2}, kJoker, 1, {21, 2}, {}, O::kMade21, 150},
      {"five cards under 21", {14, 4}, 6, 2, {20, 5}, {}, O::kFiveCards, 250},
      {"five cards that make 21 are one completion", {14, 4}, 7, 2, {21, 5}, {}, O::kMade21, 250},
      {"a fifth card that passes 21 locks",
       {14, 4},
       10,
       2,
       {24, 5},
       {0, 5, 0, true},
       O::kLocked,
       50},
  };
  for (const auto& c : cases) {
    const Placement placement = Place(c.before, c.kind, c.column);
    EXPECT_EQ(placement.filled, c.filled) << c.name;
    EXPECT_EQ(placement.after, c.after) << c.name;
    EXPECT_EQ(placement.outcome, c.outcome) << c.name;
    EXPECT_EQ(placement.points(), c.points) << c.name;
  }
}

TEST(RulesTest, WhatIsLeftOfTheDeck) {
  // Level by level: the size of each deck is its copies of the thirteen kinds and six jokers.
  for (int level = 1; level <= kLevels; ++level) {
    const LevelDeck deck = DeckOfLevel(level);
    EXPECT_EQ(deck.size, 13 * deck.copies_per_kind + kJokerCopies) << "level " << level;
    // With nothing dealt the counts describe the full deck, so their sum must match the size
    // stated separately: with two copies per kind, 13 × 2 + 6 = 32.
    const ByKind<std::uint8_t> full = CardsLeft({}, deck.copies_per_kind);
    int cards = 0;
    for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) cards += full[kind];
    EXPECT_EQ(cards, deck.size) << "level " << level;
  }
  ByKind<std::uint8_t> dealt{};
  dealt[5] = 2;
  dealt[kJoker] = 1;
  dealt[kAce] = 3;  // more than the deck holds leaves none, never a wrapped count
  // Jokers do not follow the copies per kind: with 2 copies and one joker dealt, 6 - 1 = 5 remain.
  const ByKind<std::uint8_t> left = CardsLeft(dealt, 2);
  EXPECT_EQ(left[5], 0);
  EXPECT_EQ(left[6], 2);
  EXPECT_EQ(left[kAce], 0);
  EXPECT_EQ(left[kJoker], 5);
}

TEST(RulesTest, TheLeftoverBonusCountsEveryCardLockedOrNot) {
  EXPECT_EQ(LeftoverBonus({}), 0);
  // Columns are numbered from 1, so slot 0 stays 0. The others hold 3 + 2 + 0 + 5 = 10 cards at
  // 200 each.
  EXPECT_EQ(LeftoverBonus({0, 3, 2, 0, 5}), 2000);
}

}  // namespace
}  // namespace engine
