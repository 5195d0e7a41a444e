// The advisor: the exact end of a level, and before it a search a few cards deep.
#include "engine/advisor.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/endgame.h"
#include "engine/fast_board.h"
#include "engine/lookahead.h"

namespace engine {

namespace {

using fast::FastBoard;

// What working out one exact position costs, in boards weighed: about its time.
constexpr std::int64_t kBoardsPerPosition = 40;

}  // namespace

double FollowingLevelsPoints(int level) {
  constexpr std::array<double, kLevels + 1> kFollowing = {0, 22400, 16000, 9500, 0};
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
  const double following = FollowingLevelsPoints(position.level);
  const int cards = position.CardsLeft();
  auto sorted = [&ranked] {
    std::stable_sort(ranked.begin(), ranked.end(), [](const ColumnValue& a, const ColumnValue& b) {
      return a.points > b.points;
    });
    return ranked;
  };

  std::int64_t budget = options_.search_boards;
  if (cards + 1 <= options_.exact_cards) {
    if (solver_ == nullptr || solver_->following() != following) {
      solver_ = std::make_unique<EndgameSolver>(following, options_.exact_positions, options_.deal);
    }
    // The table holds one end worked out whole, and the rest of it is answered from there: the
    // ends of the positions it reaches. Any other position is worked out afresh, so the answer
    // never depends on what was asked before.
    if (!solver_->Knows(position)) solver_->Clear();
    if (const auto values = solver_->ColumnValues(position, cancel)) {
      for (ColumnValue& value : ranked) value.points = *(*values)[value.column];
      return sorted();
    }
    // The positions worked out in vain come off the budget, so that the decision keeps its time.
    budget -= kBoardsPerPosition * solver_->positions();
    solver_->Clear();
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return {};
  }

  // The cards to come looked ahead at, as deep as the budget allows.
  const FastBoard start = fast::FastBoardOf(position);
  const int level = position.level >= 1 && position.level <= kLevels ? position.level : 1;
  const int kinds = Lookahead::KindsWeighed(position.left);
  const int columns = static_cast<int>(ranked.size());
  int depth = 1;
  while (depth < std::min(cards, options_.deepest) &&
         Lookahead::Boards(columns, kinds, depth + 1) <= static_cast<double>(budget)) {
    ++depth;
  }
  if (lookahead_ == nullptr) lookahead_ = std::make_unique<Lookahead>();
  lookahead_->Begin(board_values::Learned(level), following, options_.deal, options_.prune_margin,
                    cancel);
  for (ColumnValue& value : ranked) {
    FastBoard after = start;
    const int points = Lookahead::Place(after, value.column, position.kind);
    value.points = points + lookahead_->Expect(after, cards, depth);
    if (lookahead_->cancelled()) return {};
  }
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
