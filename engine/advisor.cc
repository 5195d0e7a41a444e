// The advisor: the exact end of a level, and before it levels played out on drawn decks.
#include "engine/advisor.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/endgame.h"
#include "engine/playout.h"

namespace engine {

namespace {

using playout::FastBoard;
using playout::SplitMix;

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
  const FastBoard start = playout::FastBoardOf(position);
  const int level = position.level >= 1 && position.level <= kLevels ? position.level : 1;
  playout::PlayoutRule rule = options_.playout[level];
  rule.final_lock_cost = following;
  if (!tables_made_ || !(tables_rule_ == rule)) {
    tables_ = playout::MakeRuleTables(rule);
    tables_rule_ = rule;
    tables_made_ = true;
  }
  const bool by_kind = options_.deal == Deal::kByKind;
  std::array<int, 64> deck{};
  std::array<int, board::kJokerKind + 1> kinds{};
  const std::int64_t per_deck = static_cast<std::int64_t>(columns) * (cards + 1);
  const std::int64_t decks = std::max<std::int64_t>(
      1, static_cast<std::int64_t>(static_cast<double>(budget) / rule.PlacementCost()) / per_deck);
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
      value.points += playout::PlayOut(start, value.column, position.kind, deck.data(), cards,
                                       following, rule, tables_.get(), by_kind);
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
