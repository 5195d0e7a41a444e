// What a board is worth: the points a level is expected to bring from a board on, the card just
// placed, to the end of the game, as learned by playing millions of levels (temporal-difference
// learning on the boards after each placement, each level by itself, last on levels played one
// card ahead as the advisor plays, each board's worth moved toward what that search makes of it;
// bench/train_board_values makes the table, engine/learned_board_values.cc holds it). The worth
// is a sum of weights, one for each of a few features of the board and the cards to come, each
// feature looked up by how many cards are still to come:
//   - each column's own state (total, cards, an ace as 11, or locked), column by column, since
//     their bonuses differ;
//   - each pair of columns' totals and cards (none or one, two, three or four), by coarser
//     slices of the cards to come;
//   - each column with the number of kinds still to come that would lock it;
//   - the locked columns with the number of kinds still to come that no open column takes;
//   - the jokers, the kinds and the ten-point cards still to come.
// The cards on the board at the level's end and those of locked columns are counted exactly, not
// learned. Only the advisor and its trainer use it; nothing of it is read before it is asked.
#pragma once

#include <array>
#include <cstdint>

#include "engine/fast_board.h"
#include "engine/rules.h"

namespace engine::board_values {

// The cards still to come, 1..58, in the slices a weight is looked up by: one each of the last
// 24, then slices of eight.
inline constexpr int kSlices = 28;
constexpr int SliceOf(int later) {
  return later <= 24 ? later - 1 : later <= 32 ? 24 : later <= 40 ? 25 : later <= 48 ? 26 : 27;
}

// The weights of a level as one array; the offsets of each feature's weight in it.
inline constexpr int kColumnStates = fast::kColumnCodes + 1;  // a locked column last
// A column as a pair sees it: its total and its cards (one or none, two, three or four), or locked.
inline constexpr int kPairStates = 21 * 3 + 1;
inline constexpr int kPairs = 6;
inline constexpr int kUnsafeMost = 12;  // kinds no open column takes: 0..12 (aces, jokers fit)
inline constexpr int kTensMost = 16;
// Kinds still to come that would lock a column: 0..12, and 13 for a locked column.
inline constexpr int kRisks = kUnsafeMost + 2;

inline constexpr int kColumnWeights = board::kColumns * kColumnStates;
inline constexpr int kPairWeights = kPairs * kPairStates * kPairStates;
// The pairs are looked up by coarser slices of the cards to come, as they are many.
inline constexpr int kPairSlices = 9;
constexpr int PairSliceOf(int later) {
  return later <= 3    ? later - 1
         : later <= 5  ? 3
         : later <= 8  ? 4
         : later <= 13 ? 5
         : later <= 20 ? 6
         : later <= 30 ? 7
                       : 8;
}
inline constexpr int kDangerWeights = board::kColumns * (kUnsafeMost + 1);
inline constexpr int kJokerWeights = kJokerCopies + 1;
inline constexpr int kKindWeights = 15;
inline constexpr int kTenWeights = kTensMost + 1;
inline constexpr int kRiskWeights = board::kColumns * kRisks;
inline constexpr int kSliceWeights =
    kColumnWeights + kDangerWeights + kJokerWeights + kKindWeights + kTenWeights + kRiskWeights;
// The slices, then the pairs' slices.
inline constexpr int kPairsFrom = kSlices * kSliceWeights;
inline constexpr int kLevelWeights = kPairsFrom + kPairSlices * kPairWeights;

// The pairs of columns, 1..4.
inline constexpr int kPairColumns[kPairs][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

constexpr int PairState(int code) {
  if (code == fast::kLockedCode) return kPairStates - 1;
  const int cards = fast::CardsOf(code);
  return fast::TotalOf(code) * 3 + (cards <= 1 ? 0 : cards == 2 ? 1 : 2);
}

// Each code's state as a pair sees it, looked up.
struct PairStates {
  std::array<std::uint8_t, fast::kLockedCode + 1> of{};
};
constexpr PairStates MakePairStates() {
  PairStates states;
  for (int code = 0; code <= fast::kLockedCode; ++code) {
    states.of[code] = static_cast<std::uint8_t>(PairState(code));
  }
  return states;
}
inline constexpr PairStates kPairStateOf = MakePairStates();

// Offsets within a slice.
constexpr int ColumnAt(int column, int code) { return (column - 1) * kColumnStates + code; }
// Within a pairs' slice.
constexpr int PairAt(int pair, int first_code, int second_code) {
  return (pair * kPairStates + kPairStateOf.of[first_code]) * kPairStates +
         kPairStateOf.of[second_code];
}
constexpr int DangerAt(int locked, int unsafe) {
  return kColumnWeights + locked * (kUnsafeMost + 1) +
         (unsafe < kUnsafeMost ? unsafe : kUnsafeMost);
}
constexpr int JokersAt(int jokers) { return kColumnWeights + kDangerWeights + jokers; }
constexpr int KindsAt(int kinds) { return kColumnWeights + kDangerWeights + kJokerWeights + kinds; }
constexpr int TensAt(int tens) {
  return kColumnWeights + kDangerWeights + kJokerWeights + kKindWeights + tens;
}
constexpr int RiskAt(int column, int risk) {
  return kColumnWeights + kDangerWeights + kJokerWeights + kKindWeights + kTenWeights +
         (column - 1) * kRisks + risk;
}
// The risk index of a column: the kinds still to come (bit k for kind k) that would lock it,
// counted, or kRisks - 1 for a locked column.
inline int RiskOf(bool locked, int code, std::uint16_t kinds_left) {
  return locked
             ? kRisks - 1
             : fast::CountKinds(static_cast<std::uint16_t>(kinds_left & ~fast::kSteps.safe[code]));
}

// The offsets of the features a board has (open or locked, not all four locked) with later
// cards to come (1 or more), in a level's weights.
inline constexpr int kFeatures = board::kColumns + kPairs + 4 + board::kColumns;
std::array<int, kFeatures> FeaturesOf(const fast::FastBoard& b, int later);

// The kinds still to come that no open column of the board takes without locking.
int UnsafeKinds(const fast::FastBoard& b);

// The learned weights of a level (1..4): kLevelWeights of them, each weight[n] × scale points.
struct LearnedLevel {
  const std::int16_t* weights;
  double scale;
};
LearnedLevel Learned(int level);

// What the board is worth with later cards to come: the exact bonus of the cards of its locked
// columns and, when later is 0 and not all four are locked, of its open ones and following (what
// the levels after bring), else the learned weights' sum besides.
double Worth(const LearnedLevel& values, const fast::FastBoard& b, int later, double following);
// Worth's exact part: the whole worth when the level has ended there (ended set: four columns
// locked, or no card to come), else the locked columns' cards alone, to which the learned
// weights' sum adds.
double ExactWorth(const fast::FastBoard& b, int later, double following, bool* ended);

}  // namespace engine::board_values
