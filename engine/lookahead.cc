// The advisor's search.
#include "engine/lookahead.h"

#include <algorithm>

namespace engine {

using fast::FastBoard;

// Works out the points a board is expected to bring, averaging over the kinds the next card may be
// and taking the best open column for each. Expect calls itself one card deeper at a time; the
// last card is handed to ExpectLast, whose answers are kept in a table, and a board not looked at
// further is valued by Worth. NextOf lists the next cards with their weights, and Place puts one
// down. Begin must come before Expect, as it sets the values and the generation that tells this
// search's table entries from older ones.
Lookahead::Lookahead() = default;
Lookahead::~Lookahead() = default;

// The values are copied, but cancel is kept as a pointer, so the flag must outlive the search.
void Lookahead::Begin(const board_values::LearnedLevel& values, double following, Deal deal,
                      double margin, const std::atomic<bool>* cancel) {
  values_ = values;
  margin_ = margin;
  following_ = following;
  deal_ = deal;
  cancel_ = cancel;
  cancelled_ = false;
  // A new number frees the whole table at once, since slots bearing another generation count as
  // empty. Fresh slots bear 0, so the first search, at 1, finds them free too.
  ++generation_;
  stored_ = 0;
}

// later must match the copies left on the board: the table's key leaves it out, so at depth 1 two
// calls differing in later alone would get the same answer.
double Lookahead::Expect(const FastBoard& b, int later, int depth) {
  if (b.locked_count == board::kColumns || later == 0 || depth == 0) return Worth(b, later);
  // The 0 returned is no value, so the caller has to ask cancelled(). The check comes before the
  // table is touched, and ExpectLast never stops halfway, so no such 0 is stored.
  if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
    cancelled_ = true;
    return 0;
  }
  if (depth == 1) {
    if (known_ == nullptr) known_ = std::make_unique<Known[]>(kKnownSlots);
    std::uint32_t board = 0;
    // One byte for each column. A locked column is keyed by its cards, past the open codes,
    // because boards that differ in those cards alone differ in leftover points.
    for (int c = 1; c <= board::kColumns; ++c) {
      const int code = b.locked[c] ? fast::kLockedCode + 1 + b.locked_cards[c] : b.code[c];
      board = board << 8 | static_cast<std::uint32_t>(code);
    }
    std::uint64_t left = 0;
    // Three bits for each kind, which holds while no kind has more than 7 copies.
    for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
      left = left << 3 | b.left[kind];
    }
    std::uint64_t h = (left ^ board * 0x9e3779b97f4a7c15ULL) * 0xff51afd7ed558ccdULL;
    // Probing steps on from the hashed slot, wrapping at the end, until it meets the same key or a
    // free slot. Both key parts are compared in full, so two boards sharing a hash cost a step,
    // not a wrong value.
    for (std::size_t i = (h >> 40) & (kKnownSlots - 1);; i = (i + 1) & (kKnownSlots - 1)) {
      Known& slot = known_[i];
      if (slot.generation != generation_) {
        const double value = ExpectLast(b, later);
        // Kept while the table stays mostly empty, so that a slot is always found quickly.
        if (stored_ < kKnownSlots / 2) {
          known_[i] = {left, board, generation_, value};
          ++stored_;
        }
        return value;
      }
      if (slot.left == left && slot.board == board) return slot.value;
    }
  }
  double sum = 0, weights = 0;
  for (const Next& next : NextOf(b)) {
    // The card leaves the counts before it is placed, and its bit in kinds_left goes with the last
    // copy; the two must stay in step.
    FastBoard dealt = b;
    if (--dealt.left[next.kind] == 0) {
      dealt.kinds_left &= static_cast<std::uint16_t>(~(1u << next.kind));
    }
    // The columns looked at further: those whose board's worth alone is within margin of the
    // best's (the root's columns are all looked at).
    std::array<FastBoard, board::kColumns + 1> after{};
    std::array<double, board::kColumns + 1> quick{}, points{};
    double quickest = -1e300;
    for (int c = 1; c <= board::kColumns; ++c) {
      if (dealt.locked[c]) continue;
      after[c] = dealt;
      points[c] = Place(after[c], c, next.kind);
      quick[c] = points[c] + Worth(after[c], later - 1);
      quickest = std::max(quickest, quick[c]);
    }
    double best = -1e300;
    for (int c = 1; c <= board::kColumns; ++c) {
      // With a margin of 30 and quick worths of 100, 80 and 60, the third column is dropped, as 60
      // is below 70. The best quick column always passes, so best gets set.
      if (dealt.locked[c] || quick[c] < quickest - margin_) continue;
      best = std::max(best, points[c] + Expect(after[c], later - 1, depth - 1));
    }
    sum += best * next.weight;
    weights += next.weight;
  }
  // A weighted mean: a best of 50 at weight 4 and one of 80 at weight 1 give 280 / 5 = 56. At
  // least one kind must have a copy left, or this divides by zero.
  return sum / weights;
}

// Leaves the deck's counts alone; the caller takes the card out of them. A locked column keeps its
// number of cards apart, as its code no longer tells it.
int Lookahead::Place(FastBoard& b, int c, int kind) {
  const fast::Step& step = fast::kSteps.steps[b.code[c]][kind];
  if (step.outcome == ColumnOutcome::kLocked) {
    b.locked[c] = true;
    b.locked_cards[c] = step.cards;
    b.code[c] = fast::kLockedCode;
    ++b.locked_count;
    return kPointsPerCard;
  }
  b.code[c] = step.next;
  return kPointsPerCard + (fast::Completes(step) ? ColumnBonus(c) : 0);
}

double Lookahead::Worth(const FastBoard& b, int later) {
  return board_values::Worth(values_, b, later, following_);
}

Lookahead::NextCards Lookahead::NextOf(const FastBoard& b) const {
  NextCards list;
  int ten = 0;
  double ten_weight = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (b.left[kind] == 0) continue;
    const double weight = deal_ == Deal::kByKind ? 1.0 : b.left[kind];
    // Ten-point kinds with 1, 3 and 2 copies left become one entry: the kind with 3 copies, at
    // weight 3 when dealt by kind and 6 when dealt by card. On a tie the lowest kind stays.
    if (board::CardPoints(kind) == 10) {
      if (ten == 0 || b.left[kind] > b.left[ten]) ten = kind;
      ten_weight += weight;
    } else {
      list.cards[list.count++] = {kind, weight};
    }
  }
  if (ten != 0) list.cards[list.count++] = {ten, ten_weight};
  return list;
}

namespace {

// The pairs a column (1..4) is in, and the other column of each.
struct PairOf {
  int pair;
  int other;
  bool first;  // the column is the pair's first
};
constexpr std::array<std::array<PairOf, 3>, board::kColumns + 1> MakePairsOf() {
  std::array<std::array<PairOf, 3>, board::kColumns + 1> of{};
  std::array<int, board::kColumns + 1> count{};
  for (int p = 0; p < board_values::kPairs; ++p) {
    const int first = board_values::kPairColumns[p][0], second = board_values::kPairColumns[p][1];
    of[first][count[first]++] = {p, second, true};
    of[second][count[second]++] = {p, first, false};
  }
  return of;
}
constexpr auto kPairsOf = MakePairsOf();

}  // namespace

// Needs a card to come and an open column. Rather than valuing each board afresh, it sums the
// weights once and swaps the parts a card changes, so its terms must match those of
// board_values::Worth.
double Lookahead::ExpectLast(const FastBoard& b, int later) {
  using namespace board_values;
  const int after = later - 1;  // the cards to come once the next is placed
  // The last card of the deck is simply placed in each column and the finished board valued.
  if (after == 0) {
    double sum = 0, weights = 0;
    for (const Next& next : NextOf(b)) {
      FastBoard dealt = b;
      --dealt.left[next.kind];
      double best = -1e300;
      for (int c = 1; c <= board::kColumns; ++c) {
        if (dealt.locked[c]) continue;
        FastBoard placed = dealt;
        const int points = Place(placed, c, next.kind);
        best = std::max(best, points + Worth(placed, after));
      }
      sum += best * next.weight;
      weights += next.weight;
    }
    return sum / weights;
  }
  const std::int16_t* w = values_.weights + SliceOf(after) * kSliceWeights;
  const std::int16_t* pairs = values_.weights + kPairsFrom + PairSliceOf(after) * kPairWeights;
  // What the boards after every next card share: the locked columns' cards, and the columns'
  // and pairs' weights before the card; each column's own part of them, and what the others
  // take without a lock.
  double lying = 0;
  std::int32_t shared = 0;
  std::array<std::int32_t, board::kColumns + 1> own{};
  std::array<std::uint16_t, board::kColumns + 1> safe{}, others{};
  std::array<int, board::kColumns> open{};
  int opened = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    shared += w[ColumnAt(c, b.code[c])];
    own[c] = w[ColumnAt(c, b.code[c])];
    if (b.locked[c]) {
      lying += kLeftoverPointsPerCard * b.locked_cards[c];
    } else {
      safe[c] = fast::kSteps.safe[b.code[c]];
      open[opened++] = c;
    }
  }
  for (int p = 0; p < kPairs; ++p) {
    const std::int32_t pair =
        pairs[PairAt(p, b.code[kPairColumns[p][0]], b.code[kPairColumns[p][1]])];
    // The pair counts once in the shared sum but in both columns' own parts, since a change to
    // either column replaces it. One column changes at a time, so it is never taken out twice.
    shared += pair;
    own[kPairColumns[p][0]] += pair;
    own[kPairColumns[p][1]] += pair;
  }
  for (int c = 1; c <= board::kColumns; ++c) {
    for (int other = 1; other <= board::kColumns; ++other) {
      if (other != c) others[c] |= safe[other];
    }
  }
  // Where each open column's pairs find their weight once the column's own state is known: at
  // base + stride × that state.
  std::array<std::array<int, 3>, board::kColumns + 1> pair_base{}, pair_stride{};
  for (int n = 0; n < opened; ++n) {
    const int c = open[n];
    for (int k = 0; k < 3; ++k) {
      const PairOf& pair = kPairsOf[c][k];
      const int other = kPairStateOf.of[b.code[pair.other]];
      // The pair's first column is the higher digit of the index. If kPairStates were 10, pair 2
      // with own state 4 and other state 3 would be at 203 + 10 × 4 = 243 for the first column,
      // and at 230 + 4 = 234 for the second.
      pair_base[c][k] = pair.first ? pair.pair * kPairStates * kPairStates + other
                                   : (pair.pair * kPairStates + other) * kPairStates;
      pair_stride[c][k] = pair.first ? kPairStates : 1;
    }
  }

  std::array<std::int32_t, board::kColumns + 1> risk_before{};
  for (int c = 1; c <= board::kColumns; ++c) {
    risk_before[c] = w[RiskAt(c, RiskOf(b.locked[c], b.code[c], b.kinds_left))];
  }

  double sum = 0, weights = 0;
  for (const Next& next : NextOf(b)) {
    const int kind = next.kind;
    // The cards to come after it.
    std::uint16_t kinds_left = b.kinds_left;
    if (b.left[kind] == 1) kinds_left &= static_cast<std::uint16_t>(~(1u << kind));
    const int jokers = b.left[board::kJokerKind] - (kind == board::kJokerKind ? 1 : 0);
    const int tens =
        b.left[10] + b.left[11] + b.left[12] + b.left[13] - (board::CardPoints(kind) == 10 ? 1 : 0);
    std::int32_t deck =
        w[JokersAt(jokers)] + w[KindsAt(fast::CountKinds(kinds_left))] + w[TensAt(tens)];
    // Each column's risk with these cards to come, the column as it is: as before the card
    // unless it was the last of its kind.
    std::array<std::int32_t, board::kColumns + 1> risk = risk_before;
    // Risk depends on the deck through the kinds left, so the earlier figures hold unless a kind
    // has just run out.
    if (kinds_left != b.kinds_left) {
      for (int c = 1; c <= board::kColumns; ++c) {
        risk[c] = w[RiskAt(c, RiskOf(b.locked[c], b.code[c], kinds_left))];
      }
    }
    for (int c = 1; c <= board::kColumns; ++c) deck += risk[c];
    double best = -1e300;
    for (int n = 0; n < opened; ++n) {
      const int c = open[n];
      const fast::Step& step = fast::kSteps.steps[b.code[c]][kind];
      const bool locks = step.outcome == ColumnOutcome::kLocked;
      double value = kPointsPerCard + lying;
      if (locks) {
        value += kLeftoverPointsPerCard * step.cards;
        if (b.locked_count + 1 == board::kColumns) {
          // The fourth lock: the level and the game end here.
          best = std::max(best, value);
          continue;
        }
      } else if (fast::Completes(step)) {
        value += ColumnBonus(c);
      }
      const int code = locks ? fast::kLockedCode : step.next;
      // The column's old weights go out and its new ones come in. With shared 500, own 120, deck
      // 80, old risk -30, new column weight 150 and new risk -10, the total is 630, before pairs
      // and danger.
      std::int32_t total = shared - own[c] + deck - risk[c] + w[ColumnAt(c, code)] +
                           w[RiskAt(c, RiskOf(locks, code, kinds_left))];
      const int as_pair = kPairStateOf.of[code];
      for (int k = 0; k < 3; ++k) total += pairs[pair_base[c][k] + pair_stride[c][k] * as_pair];
      const std::uint16_t fits = others[c] | (locks ? 0 : fast::kSteps.safe[code]);
      // The kinds still to come that would lock whichever open column they went to; a column this
      // card locks takes none.
      const int unsafe = fast::CountKinds(static_cast<std::uint16_t>(kinds_left & ~fits));
      total += w[DangerAt(b.locked_count + (locks ? 1 : 0), unsafe)];
      best = std::max(best, value + total * values_.scale);
    }
    sum += best * next.weight;
    weights += next.weight;
  }
  return sum / weights;
}

// Counts the entries NextOf would list: with kinds 2, 5, 10 and 12 left the answer is 3.
int Lookahead::KindsWeighed(const ByKind<std::uint8_t>& left) {
  int kinds = 0;
  bool tens = false;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (left[kind] == 0) continue;
    const bool ten = board::CardPoints(kind) == 10;
    if (!(ten && tens)) ++kinds;
    tens = tens || ten;
  }
  return kinds;
}

// The first factor is the waiting card's column. Four columns, 10 kinds and depth 2 give 4 × 40 ×
// 40 = 6400; columns dropped by the margin or locked on the way are not allowed for.
double Lookahead::Boards(int columns, int kinds, int depth) {
  double boards = columns;
  for (int d = 0; d < depth; ++d) boards *= static_cast<double>(kinds) * columns;
  return boards;
}

}  // namespace engine
