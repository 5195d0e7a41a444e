// The board as the advisor's search and its learning keep it, many times a decision: a board kept
// in a few bytes, each card's effect looked up rather than worked out. Only the advisor, its
// trainer and its benchmark use it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/level_play.h"
#include "engine/rules.h"

namespace engine::fast {

// A small, fast generator (splitmix64): the levels learned from need many numbers and no quality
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

// The kinds in a set of them (bit k for kind k), counted without the processor's own count,
// which the plainest x86-64 lacks (std::popcount would call the library for it).
constexpr int CountKinds(std::uint16_t kinds) {
  unsigned x = kinds;
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0f0fu;
  return static_cast<int>((x + (x >> 8)) & 0x1fu);
}
static_assert(CountKinds(0) == 0 && CountKinds(0xffff) == 16 && CountKinds(0x8004) == 2);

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

// A board as the search keeps it: each open column's code, or kLockedCode and the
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

}  // namespace engine::fast
