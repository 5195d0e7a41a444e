// What a board is worth, from the learned weights.
#include "engine/board_values.h"

namespace engine::board_values {

// The table bench/train_board_values writes (engine/learned_board_values.cc).
extern const std::int16_t kLearnedWeights[kLevels][kLevelWeights];
extern const double kLearnedScale[kLevels];

LearnedLevel Learned(int level) {
  // A level outside the table reads level 1's weights, so the index l - 1 stays in bounds.
  const int l = level >= 1 && level <= kLevels ? level : 1;
  return {kLearnedWeights[l - 1], kLearnedScale[l - 1]};
}

// Joins the kinds each open column can take without locking, then counts the kinds left outside
// that set. Locked columns are skipped because kLockedCode lies past the end of kSteps.safe.
int UnsafeKinds(const fast::FastBoard& b) {
  std::uint16_t safe = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (!b.locked[c]) safe |= fast::kSteps.safe[b.code[c]];
  }
  return fast::CountKinds(static_cast<std::uint16_t>(b.kinds_left & ~safe));
}

// Needs later of 1 or more: SliceOf(0) is -1, which would put the offsets before the table.
std::array<int, kFeatures> FeaturesOf(const fast::FastBoard& b, int later) {
  const int slice = SliceOf(later) * kSliceWeights;
  std::array<int, kFeatures> at{};
  int n = 0;
  for (int c = 1; c <= board::kColumns; ++c) at[n++] = slice + ColumnAt(c, b.code[c]);
  // Pairs have their own coarser slices, stored after all the others: with 10 cards to come, slice
  // is 9 but the pair slice is 5.
  for (int p = 0; p < kPairs; ++p) {
    at[n++] = kPairsFrom + PairSliceOf(later) * kPairWeights +
              PairAt(p, b.code[kPairColumns[p][0]], b.code[kPairColumns[p][1]]);
  }
  at[n++] = slice + DangerAt(b.locked_count, UnsafeKinds(b));
  at[n++] = slice + JokersAt(b.left[board::kJokerKind]);
  at[n++] = slice + KindsAt(fast::CountKinds(b.kinds_left));
  at[n++] = slice + TensAt(b.left[10] + b.left[11] + b.left[12] + b.left[13]);
  for (int c = 1; c <= board::kColumns; ++c) {
    at[n++] = slice + RiskAt(c, RiskOf(b.locked[c], b.code[c], b.kinds_left));
  }
  return at;
}

double ExactWorth(const fast::FastBoard& b, int later, double following, bool* ended) {
  double worth = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (b.locked[c]) worth += kLeftoverPointsPerCard * b.locked_cards[c];
  }
  *ended = b.locked_count == board::kColumns || later == 0;
  // Tested before later == 0, so locking the fourth column with the last card still forfeits
  // following.
  if (b.locked_count == board::kColumns) return worth;
  if (later == 0) {
    for (int c = 1; c <= board::kColumns; ++c) {
      if (!b.locked[c]) worth += kLeftoverPointsPerCard * fast::CardsOf(b.code[c]);
    }
    return worth + following;
  }
  return worth;
}

double Worth(const LearnedLevel& values, const fast::FastBoard& b, int later, double following) {
  bool ended = false;
  const double worth = ExactWorth(b, later, following, &ended);
  if (ended) return worth;
  // Summed as integers and scaled once; 18 features of 16-bit weights stay below 600,000 in size,
  // far from overflow.
  std::int32_t sum = 0;
  for (const int at : FeaturesOf(b, later)) sum += values.weights[at];
  return worth + sum * values.scale;
}

}  // namespace engine::board_values
