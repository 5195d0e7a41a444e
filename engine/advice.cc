// Reasons for a column, and a game's moves measured against the advisor's.
#include "engine/advice.h"

#include <algorithm>
#include <thread>

namespace engine {

// Applies the rules to a column once to explain a placement, and, if the column stays open, once
// more for each kind still in the deck to measure its risk. ReviewGame shares a game's positions
// out over threads, each ranking its own part in ReviewSome and storing the outcome in the move's
// slot of one shared vector. Once the threads have ended, a single pass reads moves and slots side
// by side to build the review.
ColumnReason ReasonFor(const Position& position, int column) {
  ColumnReason reason;
  const Placement placement = Place(position.columns[column], position.kind, column);
  reason.points = placement.points();
  reason.cards = placement.filled.cards;
  reason.total = placement.filled.total;
  switch (placement.outcome) {
    case ColumnOutcome::kMade21:
      reason.kind = ColumnReason::Kind::kMakes21;
      return reason;
    case ColumnOutcome::kFiveCards:
      reason.kind = ColumnReason::Kind::kFiveCards;
      return reason;
    case ColumnOutcome::kLocked:
      reason.kind = ColumnReason::Kind::kLocks;
      reason.leftover = kLeftoverPointsPerCard * placement.filled.cards;
      return reason;
    case ColumnOutcome::kCounted:
      break;
  }
  // The game deals every kind with a copy left alike, however many copies it has.
  int kinds = 0;
  int passing = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (position.left[kind] == 0) continue;
    ++kinds;
    if (Place(placement.after, kind, column).outcome == ColumnOutcome::kLocked) ++passing;
  }
  // An empty deck leaves both counts at 0 and returns here, so the division below never sees zero
  // kinds.
  if (passing == 0) {
    reason.kind = ColumnReason::Kind::kSafe;
    return reason;
  }
  reason.kind = ColumnReason::Kind::kRisky;
  // Adding half of kinds rounds to the nearest percent: 4 of 13 kinds gives (400 + 6) / 13 = 31.
  reason.risk_percent = std::max(1, (passing * 100 + kinds / 2) / kinds);
  return reason;
}

namespace {

struct MoveValue {
  int advised = 0;
  double lost = 0;
  bool ranked = false;
};

// Ranks moves[first], moves[first + step], ... into their values.
void ReviewSome(const std::vector<PlayedMove>& moves, std::size_t first, std::size_t step,
                std::int64_t search_boards, const std::atomic<bool>* cancel,
                std::vector<MoveValue>& values) {
  AdvisorOptions options;
  options.search_boards = search_boards;
  Advisor advisor(options);
  // Threads stride through the moves without sharing a slot, so the writes need no lock: with 4
  // workers, worker 1 takes moves 1, 5, 9.
  for (std::size_t i = first; i < moves.size(); i += step) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
    const std::vector<ColumnValue> ranking = advisor.Rank(moves[i].position, cancel);
    // With no open column or a cancelled search the slot stays unranked.
    if (ranking.empty()) continue;
    MoveValue& value = values[i];
    value.ranked = true;
    value.advised = ranking.front().column;
    for (const ColumnValue& candidate : ranking) {
      if (candidate.column == moves[i].column) {
        value.lost = ranking.front().points - candidate.points;
      }
    }
  }
}

}  // namespace

GameReview ReviewGame(const std::vector<PlayedMove>& moves, const std::atomic<bool>* cancel,
                      std::int64_t search_boards, int threads) {
  std::vector<MoveValue> values(moves.size());
  // The upper bound is kept at 1 or more, since clamp needs ordered bounds even for a game without
  // moves.
  const std::size_t workers = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::max(threads, 1)), 1, std::max<std::size_t>(moves.size(), 1));
  {
    // The jthreads join as this scope closes, so values is complete before it is read.
    std::vector<std::jthread> pool;
    for (std::size_t w = 1; w < workers; ++w) {
      pool.emplace_back([&, w] { ReviewSome(moves, w, workers, search_boards, cancel, values); });
    }
    ReviewSome(moves, 0, workers, search_boards, cancel, values);
  }
  GameReview review;
  // A cancelled run may have left slots unfilled, so none of them are counted.
  if (cancel != nullptr && cancel->load()) return review;
  review.moves = static_cast<int>(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const MoveValue& value = values[i];
    if (!value.ranked || value.advised == moves[i].column) ++review.matched;
    // A tie with the advised column loses 0: neither matched nor costly.
    if (!value.ranked || value.lost <= 0) continue;
    review.total_lost += value.lost;
    review.costly.push_back({static_cast<int>(i) + 1, moves[i].position.level,
                             moves[i].position.kind, moves[i].column, value.advised, value.lost});
  }
  return review;
}

}  // namespace engine
