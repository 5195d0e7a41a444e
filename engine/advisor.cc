// The advisor: the exact end of a level, and before it levels played out on drawn decks.
#include "engine/advisor.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/endgame.h"

namespace engine {

namespace {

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

std::uint64_t PositionHash(const Position& position) {
  std::uint64_t h = 0x84222325cbf29ce4ULL;
  auto add = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
  for (int c = 1; c <= board::kColumns; ++c) {
    const Column& column = position.columns[c];
    add(column.total);
    add(column.cards);
    add(column.aces_as_eleven);
    add(column.locked ? 1 : 0);
  }
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind)
    add(position.left[kind]);
  add(static_cast<std::uint64_t>(position.kind));
  add(static_cast<std::uint64_t>(position.level));
  return h;
}

// An open column as one number: (total × 5 + cards) × 2 + its aces as 11 (0 or 1).
constexpr int kColumnCodes = 21 * 5 * 2;
constexpr int Code(const Column& column) {
  return (column.total * 5 + column.cards) * 2 + column.aces_as_eleven;
}
constexpr int TotalOf(int code) { return code / 10; }
constexpr int CardsOf(int code) { return code / 2 % 5; }

// What a card does to an open column, looked up rather than worked out: the levels played out
// place millions of cards a second.
struct Step {
  std::uint8_t next = 0;   // the column's code after it, when it stays open
  std::uint8_t cards = 0;  // the cards of a column it locks
  ColumnOutcome outcome = ColumnOutcome::kCounted;
};
struct StepTable {
  Step steps[kColumnCodes][board::kJokerKind + 1];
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
        }
      }
    }
  }
  return table;
}
constexpr StepTable kSteps = MakeSteps();

constexpr bool Completes(const Step& step) {
  return step.outcome == ColumnOutcome::kMade21 || step.outcome == ColumnOutcome::kFiveCards;
}

// A board as the levels played out keep it: each open column's code, or the cards of a locked
// one.
struct FastBoard {
  std::array<int, board::kColumns + 1> code{};
  std::array<int, board::kColumns + 1> locked_cards{};
  std::array<bool, board::kColumns + 1> locked{};
  int locked_count = 0;
};

// The quick rule the levels are played out with, the card's column by a rough worth: a
// completed column's bonus less the leftover bonus its cards might have kept near the level's
// end, a risk for a column left high, and a lock weighed by the locks before it. A fourth lock
// only when nothing else is open. later: the cards to come after this one.
int RolloutColumn(const FastBoard& b, int kind, int later) {
  // How likely a card lying now is still on the board at the level's end, roughly.
  constexpr double kKeepHorizon = 8;
  const double keep = later >= kKeepHorizon ? 0 : 1 - later / kKeepHorizon;
  int best = 0;
  double best_worth = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (b.locked[c]) continue;
    const Step& step = kSteps.steps[b.code[c]][kind];
    const int total = TotalOf(b.code[c]);
    double worth;
    if (Completes(step)) {
      worth = ColumnBonus(c) - kLeftoverPointsPerCard * CardsOf(b.code[c]) * keep;
    } else if (step.outcome == ColumnOutcome::kLocked) {
      worth = b.locked_count == board::kColumns - 1
                  ? -1e9 + total
                  : kLeftoverPointsPerCard * step.cards * keep -
                        600.0 * (b.locked_count + 1) * std::min(1.0, later / 10.0);
    } else {
      const int after = TotalOf(step.next);
      double risk = after >= 12 ? (after - 11) * 20.0 * (1 - keep) : 0;
      if (step.next % 2 == 1) risk *= 0.3;  // an ace as 11 falls back rather than pass 21
      worth = kLeftoverPointsPerCard * keep - risk;
    }
    if (best == 0 || worth > best_worth) {
      best = c;
      best_worth = worth;
    }
  }
  return best;
}

// The rest of a level played out from the waiting card, put into column first, on one drawn
// deck: the points made, the leftover bonus at the end, and following unless all four lock.
double PlayOut(FastBoard b, int first, int kind, const int* deck, int cards, double following) {
  int points = 0;
  int c = first;
  for (int n = 0;; ++n) {
    const Step& step = kSteps.steps[b.code[c]][kind];
    points += kPointsPerCard;
    if (step.outcome == ColumnOutcome::kLocked) {
      b.locked[c] = true;
      b.locked_cards[c] = step.cards;
      b.code[c] = 0;
      if (++b.locked_count == board::kColumns) {
        following = 0;
        break;
      }
    } else {
      if (Completes(step)) points += ColumnBonus(c);
      b.code[c] = step.next;
    }
    if (n == cards) break;
    kind = deck[n];
    c = RolloutColumn(b, kind, cards - n - 1);
  }
  for (int col = 1; col <= board::kColumns; ++col) {
    points += kLeftoverPointsPerCard * (b.locked[col] ? b.locked_cards[col] : CardsOf(b.code[col]));
  }
  return points + following;
}

FastBoard FastBoardOf(const Position& position) {
  FastBoard b;
  for (int c = 1; c <= board::kColumns; ++c) {
    const Column& column = position.columns[c];
    b.locked[c] = column.locked;
    if (column.locked) {
      b.locked_cards[c] = column.cards;
      ++b.locked_count;
    } else {
      b.code[c] = Code(column);
    }
  }
  return b;
}

// What working out one exact position costs, in placements played out: about its time.
constexpr std::int64_t kPlacementsPerPosition = 40;

}  // namespace

double FollowingLevelsPoints(int level) {
  constexpr std::array<double, kLevels + 1> kFollowing = {0, 20600, 14800, 9100, 0};
  return level >= 1 && level <= kLevels ? kFollowing[level] : 0;
}

Advisor::Advisor(AdvisorOptions options) : options_(options) {}
Advisor::~Advisor() = default;
Advisor::Advisor(Advisor&&) noexcept = default;
Advisor& Advisor::operator=(Advisor&&) noexcept = default;

std::vector<ColumnValue> Advisor::Rank(const Position& position, const std::atomic<bool>* cancel) {
  std::vector<ColumnValue> ranked;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (!position.columns[c].locked) ranked.push_back({c, 0});
  }
  if (ranked.empty()) return ranked;
  const double following = options_.following_levels ? FollowingLevelsPoints(position.level) : 0.0;
  const int cards = position.CardsLeft();
  auto sorted = [&ranked] {
    std::stable_sort(ranked.begin(), ranked.end(), [](const ColumnValue& a, const ColumnValue& b) {
      return a.points > b.points;
    });
    return ranked;
  };

  std::int64_t budget = options_.placement_budget;
  if (cards + 1 <= options_.exact_cards) {
    if (solver_ == nullptr || solver_->following() != following) {
      solver_ = std::make_unique<EndgameSolver>(following, options_.exact_positions, options_.deal);
    }
    solver_->Clear();
    if (const auto values = solver_->ColumnValues(position, cancel)) {
      for (ColumnValue& value : ranked) value.points = *(*values)[value.column];
      return sorted();
    }
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return {};
    // The positions worked out in vain come off the budget, so that the decision keeps its time.
    budget -= kPlacementsPerPosition * solver_->positions();
  }

  // Levels played out: each drawn deck is played from every open column, so the columns are
  // compared on the same cards.
  SplitMix random{options_.seed ^ PositionHash(position)};
  const int columns = static_cast<int>(ranked.size());
  const std::int64_t per_deck = static_cast<std::int64_t>(columns) * (cards + 1);
  const std::int64_t decks = std::max<std::int64_t>(1, budget / per_deck);
  const FastBoard start = FastBoardOf(position);
  std::array<int, 64> deck{};
  std::array<int, board::kJokerKind + 1> kinds{};
  for (std::int64_t d = 0; d < decks; ++d) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return {};
    if (options_.deal == Deal::kByKind) {
      // The next card: any kind with a copy left.
      ByKind<std::uint8_t> left = position.left;
      int kinds_left = 0;
      for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
        if (left[kind] > 0) kinds[kinds_left++] = kind;
      }
      for (int n = 0; n < cards; ++n) {
        const int pick = random.Below(kinds_left);
        const int kind = kinds[pick];
        deck[n] = kind;
        if (--left[kind] == 0) kinds[pick] = kinds[--kinds_left];
      }
    } else {
      // The cards left, shuffled.
      int n = 0;
      for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
        for (int copy = 0; copy < position.left[kind]; ++copy) deck[n++] = kind;
      }
      for (int i = cards - 1; i > 0; --i) std::swap(deck[i], deck[random.Below(i + 1)]);
    }
    for (ColumnValue& value : ranked) {
      value.points += PlayOut(start, value.column, position.kind, deck.data(), cards, following);
    }
  }
  for (ColumnValue& value : ranked) value.points /= static_cast<double>(decks);
  return sorted();
}

int Advisor::Choose(const Position& position) {
  const std::vector<ColumnValue> ranked = Rank(position);
  return ranked.empty() ? 0 : ranked.front().column;
}

int GreedyColumn(const Position& position) {
  int clear = 0, safe = 0, any = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    const Column& column = position.columns[c];
    if (column.locked) continue;
    const Placement placement = Place(column, position.kind, c);
    if (placement.completed()) {
      clear = c;
    } else if (placement.outcome == ColumnOutcome::kCounted) {
      if (safe == 0 || column.total < position.columns[safe].total) safe = c;
    } else if (any == 0 || column.total < position.columns[any].total) {
      any = c;
    }
  }
  return clear != 0 ? clear : safe != 0 ? safe : any;
}

}  // namespace engine
