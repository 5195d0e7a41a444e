// The exact value of the end of a level.
#include "engine/endgame.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// One open column in a byte (total, cards, an ace as 11); every locked one is the same.
constexpr std::uint32_t kLockedCode = 255;
std::uint32_t ColumnCode(const Column& column) {
  if (column.locked) return kLockedCode;
  return (column.total * 5u + column.cards) * 2u + column.aces_as_eleven;
}

std::uint32_t BoardCode(const ByColumn<Column>& columns) {
  std::uint32_t code = 0;
  for (int c = 1; c <= board::kColumns; ++c) code = code << 8 | ColumnCode(columns[c]);
  return code;
}

std::uint64_t LeftCode(const ByKind<std::uint8_t>& left) {
  std::uint64_t code = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    code = code << 3 | left[kind];
  }
  return code;
}

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

}  // namespace

EndgameSolver::EndgameSolver(double following, std::int64_t position_limit, Deal deal)
    : following_(following),
      limit_(position_limit),
      deal_(deal),
      // Twice the limit, so the table is never more than half full.
      table_(std::bit_ceil(static_cast<std::uint64_t>(std::max<std::int64_t>(position_limit, 8)) *
                           2)) {}

void EndgameSolver::Clear() {
  ++generation_;
  used_ = 0;
}

bool EndgameSolver::Knows(const Position& position) {
  ByColumn<Column> columns = position.columns;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (columns[c].locked) columns[c].cards = 0;
  }
  ByKind<std::uint8_t> left = position.left;
  ++left[position.kind];
  return Find(LeftCode(left), BoardCode(columns))->generation == generation_;
}

EndgameSolver::Entry* EndgameSolver::Find(std::uint64_t left, std::uint32_t board) {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t i = Mix(left * 0x9e3779b97f4a7c15ULL ^ board) & mask;; i = (i + 1) & mask) {
    Entry& entry = table_[i];
    if (entry.generation != generation_ || (entry.left == left && entry.board == board)) {
      return &entry;
    }
  }
}

double EndgameSolver::Placed(const ByColumn<Column>& columns, int locked, int kind, int c,
                             ByKind<std::uint8_t>& left) {
  const Placement placement = Place(columns[c], kind, c);
  double points = placement.points();
  ByColumn<Column> next = columns;
  next[c] = placement.after;
  if (placement.outcome == ColumnOutcome::kLocked) {
    // A locked column's cards stay to the level's end, whatever comes.
    points += kLeftoverPointsPerCard * placement.filled.cards;
    next[c].cards = 0;
    if (++locked == board::kColumns) return points;  // the game is over
  }
  return points + Value(next, locked, left);
}

double EndgameSolver::Value(const ByColumn<Column>& columns, int locked,
                            ByKind<std::uint8_t>& left) {
  const std::uint64_t left_code = LeftCode(left);
  if (left_code == 0) {
    int cards = 0;
    for (int c = 1; c <= board::kColumns; ++c) cards += columns[c].cards;
    return kLeftoverPointsPerCard * cards + following_;
  }
  const std::uint32_t board_code = BoardCode(columns);
  if (Entry* entry = Find(left_code, board_code); entry->generation == generation_) {
    return entry->value;
  }
  if (given_up_) return 0;
  if (used_ >= limit_ || (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed))) {
    given_up_ = true;
    return 0;
  }
  ++used_;  // counted as begun, so the positions under way stay within the limit too

  // Each kind left weighs one (every kind equally likely) or its copies (every card).
  double sum = 0;
  int weights = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (left[kind] == 0) continue;
    const int weight = deal_ == Deal::kByKind ? 1 : left[kind];
    weights += weight;
    --left[kind];
    double best = -1e300;
    for (int c = 1; c <= board::kColumns; ++c) {
      if (columns[c].locked) continue;
      best = std::max(best, Placed(columns, locked, kind, c, left));
    }
    ++left[kind];
    sum += best * weight;
  }
  if (given_up_) return 0;
  // The positions worked out below may have taken the slot found above: look again.
  Entry* entry = Find(left_code, board_code);
  *entry = {left_code, board_code, generation_, sum / weights};
  return entry->value;
}

std::optional<ByColumn<std::optional<double>>> EndgameSolver::ColumnValues(
    const Position& position, const std::atomic<bool>* cancel) {
  cancel_ = cancel;
  given_up_ = false;
  ByColumn<Column> columns = position.columns;
  int locked = 0;
  double lying = 0;  // the leftover bonus of the cards in locked columns, certain now
  for (int c = 1; c <= board::kColumns; ++c) {
    if (!columns[c].locked) continue;
    ++locked;
    lying += kLeftoverPointsPerCard * columns[c].cards;
    columns[c].cards = 0;
  }
  ByKind<std::uint8_t> left = position.left;
  ByColumn<std::optional<double>> values{};
  for (int c = 1; c <= board::kColumns; ++c) {
    if (columns[c].locked) continue;
    values[c] = lying + Placed(columns, locked, position.kind, c, left);
  }
  cancel_ = nullptr;
  if (given_up_) return std::nullopt;
  return values;
}

}  // namespace engine
