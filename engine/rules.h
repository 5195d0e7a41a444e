// The rules of the board as plain values: a card placed into a column, what is left of a level's
// deck, and the bonus for the cards left on the board. No view, no clock, no allocation: the game
// plays by these, and so can anything that wants to try a placement without playing it.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace engine {

// Arrays indexed as the rules index them: kinds 2..15, columns 1..4 (index 0 unused).
template <typename T>
using ByKind = std::array<T, board::kJokerKind + 1>;
template <typename T>
using ByColumn = std::array<T, board::kColumns + 1>;

// Points of the board.
inline constexpr std::int32_t kPointsPerCard = 50;           // every card placed
inline constexpr std::int32_t kLeftoverPointsPerCard = 200;  // each card left on the board
// The bonus of a column emptied once it is completed: 100, 200, 300 or 400.
constexpr std::int32_t ColumnBonus(int column) { return 100 * column; }

// One column between placements. An open one holds 0..20 points in 0..4 cards, at most one of
// its aces counted as 11; a locked one holds 0 points and keeps its cards, which still count at
// the level's end.
struct Column {
  std::uint8_t total = 0;
  std::uint8_t cards = 0;
  std::uint8_t aces_as_eleven = 0;
  bool locked = false;

  bool operator==(const Column&) const = default;
};

// How a column came out of a placement.
enum class ColumnOutcome : std::uint8_t {
  kCounted,    // the card counts; the column stays open
  kMade21,     // exactly 21 (a joker makes it at once): emptied for its bonus
  kFiveCards,  // five cards under 21: emptied for its bonus
  kLocked,     // passed 21: locked for the rest of the level
};

struct Placement {
  // The column with the card in it, as it shows until it is emptied or locked; a locked one's
  // total is then over 21.
  Column filled;
  // The column once the placement is over: empty again after it was completed, locked after 21
  // was passed, else as filled.
  Column after;
  ColumnOutcome outcome = ColumnOutcome::kCounted;
  std::int32_t column_bonus = 0;  // ColumnBonus of an emptied column, else 0

  constexpr bool completed() const {
    return outcome == ColumnOutcome::kMade21 || outcome == ColumnOutcome::kFiveCards;
  }
  // What the placement adds to the score: the card's points and the column's bonus.
  constexpr std::int32_t points() const { return kPointsPerCard + column_bonus; }
};

// A card of kind 2..15 placed into an open column numbered 1..4. An ace counts 11 where that
// does not pass 21, else 1; once per placement an ace counted as 11 falls back to 1 rather than
// pass 21; a joker makes 21 without adding a card.
constexpr Placement Place(const Column& column, int kind, int column_number) {
  Placement placement;
  Column& c = placement.filled;
  c = column;
  int total = c.total;
  if (kind == board::kAceKind) {
    ++c.cards;
    if (total + 11 <= 21) {
      total += 11;
      ++c.aces_as_eleven;
    } else {
      total += 1;
    }
  } else if (kind == board::kJokerKind) {
    total = 21;
  } else {
    total += board::CardPoints(kind);
    ++c.cards;
  }
  if (total > 21 && c.aces_as_eleven > 0) {
    total -= 10;
    --c.aces_as_eleven;
  }
  c.total = static_cast<std::uint8_t>(total);

  if (total > 21) {
    placement.outcome = ColumnOutcome::kLocked;
    placement.after = {0, c.cards, c.aces_as_eleven, true};
  } else if (total == 21 || c.cards == board::kCardsPerColumn) {
    // Five cards that make exactly 21 are one completion, counted as 21.
    placement.outcome = total == 21 ? ColumnOutcome::kMade21 : ColumnOutcome::kFiveCards;
    placement.after = {};
    placement.column_bonus = ColumnBonus(column_number);
  } else {
    placement.after = c;
  }
  return placement;
}

// The deck of a level: copies of each kind but the joker, and its size.
struct LevelDeck {
  int copies_per_kind = 2;
  int size = 32;
};
inline constexpr int kJokerCopies = 6;
inline constexpr int kLevels = 4;

// Levels 1..4: 32, 45, 58 and 58 cards.
constexpr LevelDeck DeckOfLevel(int level) {
  constexpr LevelDeck kDecks[] = {{2, 32}, {3, 45}, {4, 58}, {4, 58}};
  return level >= 1 && level <= kLevels ? kDecks[level - 1] : kDecks[0];
}

// Copies of a kind in a deck of copies_per_kind.
constexpr int CopiesOf(int kind, int copies_per_kind) {
  return kind == board::kJokerKind ? kJokerCopies : copies_per_kind;
}

// What is left of a level's deck: the copies of each kind still to come, given how many of each
// were dealt (the card waiting to be placed among them).
constexpr ByKind<std::uint8_t> CardsLeft(const ByKind<std::uint8_t>& dealt_of_kind,
                                         int copies_per_kind) {
  ByKind<std::uint8_t> left{};
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    const int copies = CopiesOf(kind, copies_per_kind);
    left[kind] =
        static_cast<std::uint8_t>(dealt_of_kind[kind] < copies ? copies - dealt_of_kind[kind] : 0);
  }
  return left;
}

// The bonus at a level's or a game's end for the cards left in the columns, locked ones' too.
constexpr std::int32_t LeftoverBonus(const ByColumn<std::uint8_t>& cards_in_column) {
  std::int32_t cards = 0;
  for (int c = 1; c <= board::kColumns; ++c) cards += cards_in_column[c];
  return kLeftoverPointsPerCard * cards;
}

}  // namespace engine
