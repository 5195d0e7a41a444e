// The quick play of the rest of a level.
#include "engine/playout.h"

#include <algorithm>
#include <cmath>

namespace engine::playout {

// Plays the rest of a level to its end on one drawn deck and adds up the points. FastBoardOf packs
// a position into the small board; PlayOut then moves it on card by card through kSteps, asking
// TableColumn or RuleColumn for each next column. Both weigh columns alike, the first with worths
// MakeRuleTables worked out beforehand, so a change to the rule has to be made in RuleColumn,
// MakeRuleTables and TableColumn together. No state is kept between calls.
PlayoutRule TunedRule(int level) {
  PlayoutRule rule;
  if (level <= 2) {
    rule.danger = 1;
    rule.keep_horizon = 12;
  }
  return rule;
}

FastBoard FastBoardOf(const Position& position) {
  FastBoard b;
  for (int c = 1; c <= board::kColumns; ++c) {
    const Column& column = position.columns[c];
    b.locked[c] = column.locked;
    if (column.locked) {
      // The locked code says nothing of the cards, which the leftover bonus still needs.
      b.locked_cards[c] = column.cards;
      b.code[c] = kLockedCode;
      ++b.locked_count;
    } else {
      b.code[c] = Code(column);
    }
  }
  b.left = position.left;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    // kinds_left repeats left as bits, so whoever lowers a count to 0 must clear the bit too.
    if (position.left[kind] > 0) b.kinds_left |= static_cast<std::uint16_t>(1u << kind);
  }
  return b;
}

namespace {

// The chance that the next card is of one of the kinds unsafe.
double UnsafeShare(const FastBoard& b, std::uint16_t unsafe, bool by_kind) {
  // If one of four kinds left is unsafe but holds 5 of the 10 cards, the chance is 0.25 by kind
  // and 0.5 by card. Callers make sure that a card is left, as both ways divide by what remains.
  if (by_kind) {
    return static_cast<double>(std::popcount(unsafe)) / std::popcount(b.kinds_left);
  }
  int bad = 0, all = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    all += b.left[kind];
    if (unsafe >> kind & 1) bad += b.left[kind];
  }
  return static_cast<double>(bad) / all;
}

// The chance that the next card fits no open column, the board's codes as given.
double ForcedLockChance(const FastBoard& b, const std::array<int, board::kColumns + 1>& code,
                        int locked_c, bool by_kind) {
  // With no card to come nothing can be forced, and UnsafeShare would divide by zero.
  if (b.kinds_left == 0) return 0;
  std::uint16_t safe = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    // locked_c is the column the present card locks, which b still shows as open; 0 stands for
    // none.
    if (!b.locked[c] && c != locked_c) safe |= kSteps.safe[code[c]];
  }
  const std::uint16_t unsafe = b.kinds_left & static_cast<std::uint16_t>(~safe);
  return unsafe == 0 ? 0 : UnsafeShare(b, unsafe, by_kind);
}

// The chance that the card after this one, placed by step into column c, fits no open column,
// times what the lock it forces costs; locks: the locks with this card's.
double ForcedLockCost(const FastBoard& b, int c, const Step& step, int locks, int later,
                      double ramp, const PlayoutRule& rule, bool by_kind) {
  std::array<int, board::kColumns + 1> code = b.code;
  code[c] = step.next;
  const bool locks_here = step.outcome == ColumnOutcome::kLocked;
  const double chance = ForcedLockChance(b, code, locks_here ? c : 0, by_kind);
  // With three columns locked the next lock ends the game, so it costs the levels after and the
  // cards not played. Otherwise the cost grows with the locks: lock_cost 600, one lock so far and
  // a ramp of 0.5 make 600 × 2 × 0.5 = 600.
  const double cost = locks == board::kColumns - 1 ? rule.final_lock_cost + rule.card_worth * later
                                                   : rule.lock_cost * (locks + 1) * ramp;
  return chance * cost;  // 0 when no kind is unsafe
}

}  // namespace

std::unique_ptr<RuleTables> MakeRuleTables(const PlayoutRule& rule) {
  // From these many cards to come on, the worths are those of the level's middle.
  const int far_from = static_cast<int>(std::ceil(std::max(rule.keep_horizon, rule.lock_ramp)));
  // The slices run from 0 to far_from inclusive, so far_from must be below kNear. The default rule
  // gives 10, from the larger of 8 and 10.
  if (far_from >= RuleTables::kNear) return nullptr;
  auto tables = std::make_unique<RuleTables>();
  tables->far_from = far_from;
  for (int later = 0; later <= far_from; ++later) {
    // Falls evenly from 1 at the last card to 0 at the horizon: with a horizon of 8 and 2 cards to
    // come it is 0.75. From far_from on it stays 0, so a single slice serves all longer decks.
    const double keep = later >= rule.keep_horizon ? 0 : 1 - later / rule.keep_horizon;
    for (int kind = 0; kind <= board::kJokerKind; ++kind) {
      tables->worth[later][kLockedCode][kind] = kLockedWorth;
    }
    for (int code = 0; code < kColumnCodes; ++code) {
      for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
        // The worths of RuleColumn, worked out alike.
        const Step& step = kSteps.steps[code][kind];
        double worth;
        if (Completes(step)) {
          // Completing a column takes its cards off the board, so the leftover points they might
          // have brought are lost. The column's bonus is left to TableColumn, as it depends on the
          // column's number.
          worth = -(kLeftoverPointsPerCard * CardsOf(code) * keep);
        } else if (step.outcome == ColumnOutcome::kLocked) {
          worth = kLeftoverPointsPerCard * step.cards * keep;
        } else {
          const int after = TotalOf(step.next);
          // A column left at 16 with risk 20 and keep 0.25 costs 5 × 20 × 0.75 = 75. An odd code
          // means an ace counted as 11, and at ace_risk 0.3 that leaves 22.5.
          double risk = after >= 12 ? (after - 11) * rule.risk * (1 - keep) : 0;
          if (step.next % 2 == 1) risk *= rule.ace_risk;
          worth = kLeftoverPointsPerCard * keep - risk;
        }
        tables->worth[later][code][kind] = worth;
      }
    }
  }
  return tables;
}

namespace {

// RuleColumn, looked up.
int TableColumn(const FastBoard& b, int kind, int later, const PlayoutRule& rule,
                const RuleTables& tables, bool by_kind) {
  const int slice = std::min(later, tables.far_from);
  const double ramp = std::min(1.0, later / rule.lock_ramp);
  // The kinds each open column takes without a lock, for the chance of a forced lock.
  const bool danger = rule.danger != 0 && later > 0 && b.kinds_left != 0;
  std::array<std::uint16_t, board::kColumns + 1> safe{};
  if (danger) {
    for (int c = 1; c <= board::kColumns; ++c) {
      if (!b.locked[c]) safe[c] = kSteps.safe[b.code[c]];
    }
  }
  int best = 0;
  double best_worth = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    double worth = tables.worth[slice][b.code[c]][kind];
    // An exact comparison works here because the marker is stored in the table and read back
    // unchanged.
    if (worth == kLockedWorth) continue;
    const Step& step = kSteps.steps[b.code[c]][kind];
    int locks = b.locked_count;
    if (Completes(step)) {
      worth = ColumnBonus(c) + worth;
    } else if (step.outcome == ColumnOutcome::kLocked) {
      if (locks == board::kColumns - 1) {
        worth = -1e9 + TotalOf(b.code[c]);
      } else {
        // The lock's cost is left out of the tables because it depends on the locks so far: at
        // full ramp and a lock_cost of 600, the first costs 600, the second 1200 and the third
        // 1800.
        worth = worth - rule.lock_cost * (locks + 1) * ramp;
        ++locks;
      }
    }
    if (danger && locks < board::kColumns) {
      // Only this column's set changes with the placement; the others' were gathered once before
      // the loop.
      std::uint16_t fits = step.outcome == ColumnOutcome::kLocked ? 0 : kSteps.safe[step.next];
      for (int other = 1; other <= board::kColumns; ++other) {
        if (other != c) fits |= safe[other];
      }
      const std::uint16_t unsafe = b.kinds_left & static_cast<std::uint16_t>(~fits);
      if (unsafe != 0) {
        const double chance = UnsafeShare(b, unsafe, by_kind);
        const double cost = locks == board::kColumns - 1
                                ? rule.final_lock_cost + rule.card_worth * later
                                : rule.lock_cost * (locks + 1) * ramp;
        worth -= rule.danger * (chance * cost);
      }
    }
    // The first open column is taken whatever its worth, so 0 comes back just when all are locked.
    // On a tie the lower column stays.
    if (best == 0 || worth > best_worth) {
      best = c;
      best_worth = worth;
    }
  }
  return best;
}

}  // namespace

// Gives the same choice as TableColumn without tables, for rules that look too far ahead to have
// them. b must already be without the card being placed.
int RuleColumn(const FastBoard& b, int kind, int later, const PlayoutRule& rule, bool by_kind) {
  // How likely a card lying now is still on the board at the level's end, roughly.
  const double keep = later >= rule.keep_horizon ? 0 : 1 - later / rule.keep_horizon;
  // Near the level's end a lock has less left to spoil: with lock_ramp 10 and 4 cards to come it
  // counts 0.4 of its cost.
  const double ramp = std::min(1.0, later / rule.lock_ramp);
  int best = 0;
  double best_worth = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (b.locked[c]) continue;
    const Step& step = kSteps.steps[b.code[c]][kind];
    const int total = TotalOf(b.code[c]);
    double worth;
    int locks = b.locked_count;
    if (Completes(step)) {
      worth = ColumnBonus(c) - kLeftoverPointsPerCard * CardsOf(b.code[c]) * keep;
    } else if (step.outcome == ColumnOutcome::kLocked) {
      if (b.locked_count == board::kColumns - 1) {
        worth = -1e9 + total;
      } else {
        worth = kLeftoverPointsPerCard * step.cards * keep - rule.lock_cost * (locks + 1) * ramp;
        ++locks;
      }
    } else {
      const int after = TotalOf(step.next);
      double risk = after >= 12 ? (after - 11) * rule.risk * (1 - keep) : 0;
      if (step.next % 2 == 1) risk *= rule.ace_risk;  // an ace as 11 falls back rather than bust
      worth = kLeftoverPointsPerCard * keep - risk;
    }
    // locks already includes a lock made by this card. After the last card no further one can
    // force a lock, so the term is skipped.
    if (rule.danger != 0 && later > 0 && locks < board::kColumns) {
      worth -= rule.danger * ForcedLockCost(b, c, step, locks, later, ramp, rule, by_kind);
    }
    if (best == 0 || worth > best_worth) {
      best = c;
      best_worth = worth;
    }
  }
  return best;
}

// The board is a copy, so the caller can play many decks from the same one. Its counts must leave
// out the waiting card and include those in deck.
double PlayOut(FastBoard b, int first, int kind, const int* deck, int cards, double following,
               const PlayoutRule& rule, const RuleTables* tables, bool by_kind) {
  int points = 0;
  int c = first;
  for (int n = 0;; ++n) {
    const Step& step = kSteps.steps[b.code[c]][kind];
    points += kPointsPerCard;
    if (step.outcome == ColumnOutcome::kLocked) {
      b.locked[c] = true;
      b.locked_cards[c] = step.cards;
      b.code[c] = kLockedCode;
      if (++b.locked_count == board::kColumns) {
        // The fourth lock ends the game, so the later levels bring nothing, but the leftover bonus
        // below is still counted.
        following = 0;
        break;
      }
    } else {
      if (Completes(step)) points += ColumnBonus(c);
      b.code[c] = step.next;
    }
    // The waiting card is placed before this test, so cards + 1 placements are made in all, and
    // with cards at 0 deck is never read.
    if (n == cards) break;
    kind = deck[n];
    // The card is taken out before its column is chosen, as the rule weighs what comes after it.
    // With 3 cards in the deck, the first drawn has later = 2.
    if (--b.left[kind] == 0) b.kinds_left &= static_cast<std::uint16_t>(~(1u << kind));
    const int later = cards - n - 1;
    c = tables != nullptr ? TableColumn(b, kind, later, rule, *tables, by_kind)
                          : RuleColumn(b, kind, later, rule, by_kind);
  }
  // Cards lying in locked and open columns both count; a locked column's number comes from
  // locked_cards, as its code does not hold it.
  for (int col = 1; col <= board::kColumns; ++col) {
    points += kLeftoverPointsPerCard * (b.locked[col] ? b.locked_cards[col] : CardsOf(b.code[col]));
  }
  return points + following;
}

}  // namespace engine::playout
