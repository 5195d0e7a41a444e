// The exact end of a level: the solver against a plain expectimax on small positions, and the
// advisor against the solver on the last ten cards of levels reached in play.
#include "engine/endgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/advisor.h"
#include "tests/support/scripted_random.h"

namespace engine {
namespace {

// The expected points of a position by the rules alone, every deal and column tried, nothing
// remembered: slow, and plainly right.
double PlainValue(const ByColumn<Column>& columns, ByKind<std::uint8_t> left, double following);
double PlainPlaced(ByColumn<Column> columns, int kind, int c, const ByKind<std::uint8_t>& left,
                   double following) {
  const Placement placement = Place(columns[c], kind, c);
  columns[c] = placement.after;
  int locked = 0;
  for (int col = 1; col <= board::kColumns; ++col) locked += columns[col].locked ? 1 : 0;
  if (locked == board::kColumns) {
    ByColumn<std::uint8_t> cards{};
    for (int col = 1; col <= board::kColumns; ++col) cards[col] = columns[col].cards;
    return placement.points() + LeftoverBonus(cards);
  }
  return placement.points() + PlainValue(columns, left, following);
}
double PlainValue(const ByColumn<Column>& columns, ByKind<std::uint8_t> left, double following) {
  int kinds = 0;
  double sum = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (left[kind] == 0) continue;
    ++kinds;
    --left[kind];
    double best = -1e300;
    for (int c = 1; c <= board::kColumns; ++c) {
      if (!columns[c].locked) best = std::max(best, PlainPlaced(columns, kind, c, left, following));
    }
    ++left[kind];
    sum += best;
  }
  if (kinds > 0) return sum / kinds;
  ByColumn<std::uint8_t> cards{};
  for (int c = 1; c <= board::kColumns; ++c) cards[c] = columns[c].cards;
  return LeftoverBonus(cards) + following;
}

TEST(EndgameTest, AgreesWithThePlainExpectimax) {
  // Boards of all kinds with four to six cards to place, the levels after worth something or
  // nothing.
  std::mt19937 random(26);
  std::uniform_int_distribution<int> kind_of(board::kFirstCardKind, board::kJokerKind);
  for (int n = 0; n < 60; ++n) {
    SCOPED_TRACE("position " + std::to_string(n));
    Position position;
    for (int c = 1; c <= board::kColumns; ++c) {
      // Each column dealt a few cards of its own, until it would leave its open states.
      Column column;
      for (int cards = static_cast<int>(random() % 5); cards > 0; --cards) {
        const Placement placement = Place(column, kind_of(random), c);
        if (placement.outcome == ColumnOutcome::kLocked && random() % 3 == 0) {
          column = placement.after;
          break;
        }
        if (placement.outcome == ColumnOutcome::kCounted) column = placement.after;
      }
      position.columns[c] = column;
    }
    if (position.LockedColumns() == board::kColumns) position.columns[2] = {};
    position.kind = kind_of(random);
    for (int cards = 3 + n % 3; cards > 0; --cards) {
      const int kind = kind_of(random);
      if (position.left[kind] < 2) ++position.left[kind];
    }
    const double following = n % 2 == 0 ? 0.0 : 20000.0;

    EndgameSolver solver(following, 100'000);
    const auto values = solver.ColumnValues(position);
    ASSERT_TRUE(values.has_value());
    for (int c = 1; c <= board::kColumns; ++c) {
      if (position.columns[c].locked) {
        EXPECT_FALSE((*values)[c].has_value()) << "column " << c;
        continue;
      }
      ASSERT_TRUE((*values)[c].has_value()) << "column " << c;
      EXPECT_NEAR(*(*values)[c],
                  PlainPlaced(position.columns, position.kind, c, position.left, following), 1e-6)
          << "column " << c;
    }
  }
}

TEST(EndgameTest, GivesUpPastItsLimit) {
  Position position;
  position.kind = 5;
  position.left = CardsLeft({}, 2);
  --position.left[5];
  EndgameSolver solver(0, 1000);
  EXPECT_FALSE(solver.ColumnValues(position).has_value());
  EXPECT_LE(solver.positions(), 1000);
}

// The positions of the advisor's test: sanitizer builds are many times slower and check fewer.
#ifdef VIMBO21_SLOW_BUILD
constexpr int kEndgames = 8;
#else
constexpr int kEndgames = 60;
#endif
constexpr int kEndgameCards = 10;

// What the advisor gives away over the last ten cards of a level, against the exact value, on
// average over endgames reached in seeded play: each decision's loss is what the exact value of
// the best column exceeds that of the advisor's, and the losses along the advisor's own play
// add up to what it falls short of the exact value of the first position, in expectation.
double AdvisorShortfall(int level, int endgames) {
  AdvisorOptions options;
  Advisor advisor(options);
  // The levels are reached by quicker play of the same kind.
  AdvisorOptions quick_options = options;
  quick_options.search_boards = 3000;
  quick_options.exact_cards = 0;
  Advisor quick(quick_options);

  // The levels after count as for the advisor: lost when the fourth column locks.
  EndgameSolver solver(FollowingLevelsPoints(level), 2'000'000);
  double shortfall = 0;
  int counted = 0;
  for (unsigned seed = 1; counted < endgames; ++seed) {
    ScriptedRandom random({}, 26'000u * static_cast<unsigned>(level) + seed);
    Position position;
    position.level = level;
    position.left = CardsLeft({}, DeckOfLevel(level).copies_per_kind);
    bool over = false;
    auto place = [&](int c) {
      const Placement placement = Place(position.columns[c], position.kind, c);
      position.columns[c] = placement.after;
      over = position.LockedColumns() == board::kColumns;
    };
    while (!over && position.CardsLeft() >= kEndgameCards) {
      position.kind = DealKind(position.left, random);
      place(quick.Choose(position));
    }
    if (over) continue;  // the level ended before its last ten cards

    solver.Clear();
    double lost = 0;
    for (;;) {
      position.kind = DealKind(position.left, random);
      const auto values = solver.ColumnValues(position);
      EXPECT_TRUE(values.has_value()) << "seed " << seed;
      if (!values.has_value()) return 1e9;
      double best = -1e300;
      for (int c = 1; c <= board::kColumns; ++c) {
        if ((*values)[c]) best = std::max(best, *(*values)[c]);
      }
      const int chosen = advisor.Choose(position);
      lost += best - *(*values)[chosen];
      place(chosen);
      if (over || position.CardsLeft() == 0) break;
    }
    shortfall += lost;
    ++counted;
  }
  return shortfall / endgames;
}

TEST(EndgameTest, AdvisorPlaysTheLastTenCardsNearlyExactly) {
  const double first = AdvisorShortfall(1, kEndgames);
  const double last = AdvisorShortfall(kLevels, kEndgames);
  std::cout << "advisor's shortfall over the last " << kEndgameCards << " cards, " << kEndgames
            << " endgames: level 1 " << first << ", level 4 " << last << " points\n";
  EXPECT_LE(first, 100);
  EXPECT_LE(last, 50);
}

}  // namespace
}  // namespace engine
