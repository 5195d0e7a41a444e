// The quick play the advisor plays the rest of a level out with, many times a decision: a board
// kept in a few bytes, each card's effect looked up rather than worked out, and a rule for each
// card's column that counts the cards still to come. Only the advisor and its benchmark use it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/level_play.h"
#include "engine/rules.h"

namespace engine::playout {

// A small, fast generator (splitmix64): the levels played out need many numbers and no quality
// beyond an even spread.
struct SplitMix {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int bound) {
    return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(bound) >> 32);
  }
};

// An open column as one number: (total × 5 + cards) × 2 + its aces as 11 (0 or 1).
inline constexpr int kColumnCodes = 21 * 5 * 2;
constexpr int Code(const Column& column) {
  return (column.total * 5 + column.cards) * 2 + column.aces_as_eleven;
}
// A locked column's code in a FastBoard, past the open ones.
inline constexpr int kLockedCode = kColumnCodes;
constexpr int TotalOf(int code) { return code / 10; }
constexpr int CardsOf(int code) { return code / 2 % 5; }

// What a card does to an open column.
struct Step {
  std::uint8_t next = 0;   // the column's code after it, when it stays open
  std::uint8_t cards = 0;  // the cards of a column it locks
  ColumnOutcome outcome = ColumnOutcome::kCounted;
};
struct StepTable {
  Step steps[kColumnCodes][board::kJokerKind + 1];
  // For each code, the kinds (bit k) that leave the column open, completed or not.
  std::uint16_t safe[kColumnCodes];
};
constexpr StepTable MakeSteps() {
  StepTable table{};
  for (int total = 0; total <= 20; ++total) {
    for (int cards = 0; cards < board::kCardsPerColumn; ++cards) {
      for (int aces = 0; aces <= 1; ++aces) {
        const Column column{static_cast<std::uint8_t>(total), static_cast<std::uint8_t>(cards),
                            static_cast<std::uint8_t>(aces), false};
        for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
          const Placement placement = Place(column, kind, 1);
          Step& step = table.steps[Code(column)][kind];
          step.outcome = placement.outcome;
          step.cards = placement.filled.cards;
          step.next = placement.outcome == ColumnOutcome::kLocked
                          ? 0
                          : static_cast<std::uint8_t>(Code(placement.after));
          if (placement.outcome != ColumnOutcome::kLocked) {
            table.safe[Code(column)] |= static_cast<std::uint16_t>(1u << kind);
          }
        }
      }
    }
  }
  return table;
}
inline constexpr StepTable kSteps = MakeSteps();

constexpr bool Completes(const Step& step) {
  return step.outcome == ColumnOutcome::kMade21 || step.outcome == ColumnOutcome::kFiveCards;
}

// A board as the levels played out keep it: each open column's code, or kLockedCode and the
// cards of a locked one; and the cards still to come, as counts and as the kinds with a copy left.
struct FastBoard {
  std::array<int, board::kColumns + 1> code{};
  std::array<int, board::kColumns + 1> locked_cards{};
  std::array<bool, board::kColumns + 1> locked{};
  int locked_count = 0;
  ByKind<std::uint8_t> left{};
  std::uint16_t kinds_left = 0;  // bit k: a copy of kind k still to come
};

FastBoard FastBoardOf(const Position& position);

// The rule's weights.
struct PlayoutRule {
  double keep_horizon = 8;     // cards before the level's end from which a lying card tends to stay
  double lock_cost = 600;      // a lock, for each lock it makes
  double lock_ramp = 10;       // cards to come under which a lock costs less
  double risk = 20;            // a point over 11 on a column left high
  double ace_risk = 0.3;       // of that, on a column with an ace as 11
  double danger = 0;           // the chance the next card fits nowhere, times what a lock costs
  double final_lock_cost = 0;  // what the fourth lock costs beyond the level: the levels after
  double card_worth = 0;       // and within it, for each card to come

  bool operator==(const PlayoutRule&) const = default;
  // What a placement by the rule costs, in placements by a rule that weighs no forced lock.
  double PlacementCost() const { return danger != 0 ? 1.8 : 1.0; }
};

// The weights that play each level (1..4) out best within a decision's time, as measured: the
// chance of a forced lock weighed where a level's decks are short, not where they are long and
// the placements it costs are better spent on more decks.
PlayoutRule TunedRule(int level);

// The rule's worths looked up: for each column's code and card, with so many cards to come (the
// same from far_from on), what RuleColumn weighs before the column's number, the locks and the
// chance of a forced lock add theirs.
struct RuleTables {
  static constexpr int kNear = 16;  // far_from is below it
  int far_from = 0;
  // Locked columns (kLockedCode) are worth kLockedWorth, so that none is ever taken.
  double worth[kNear][kColumnCodes + 1][board::kJokerKind + 1];
};
inline constexpr double kLockedWorth = -1e300;
// Null when the rule looks further than kNear cards ahead.
std::unique_ptr<RuleTables> MakeRuleTables(const PlayoutRule& rule);

// The column the rule picks for kind, with later cards to come after it; the board's counts are
// of the cards after it. by_kind: the next card is any kind with a copy left, equally likely.
int RuleColumn(const FastBoard& b, int kind, int later, const PlayoutRule& rule, bool by_kind);

// The rest of a level played out from the waiting card, put into column first, on one drawn
// deck of cards cards: the points made, the leftover bonus at the end, and following unless all
// four lock. tables: the rule's, looked up (the same columns as RuleColumn), or null.
double PlayOut(FastBoard b, int first, int kind, const int* deck, int cards, double following,
               const PlayoutRule& rule, const RuleTables* tables, bool by_kind);

}  // namespace engine::playout
