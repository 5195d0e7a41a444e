// Levels and whole games played out on the plain rules, a chooser picking each card's column: the
// advisor's benchmark and tests play with it, and so can anything that wants to see how a way of
// playing scores without a window or a clock. Deals as the game deals (see DealKind).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/rules.h"

namespace engine {

// What a player sees when a card waits to be placed: the board, the card, the cards of the
// level's deck still to come (counted from what was dealt, never their order) and the level.
struct Position {
  ByColumn<Column> columns{};
  int kind = 0;                 // the card waiting, 2 .. 15
  ByKind<std::uint8_t> left{};  // copies of each kind still to come after it
  int level = 1;                // 1 .. 4

  int CardsLeft() const;  // still to come after the waiting card
  int LockedColumns() const;
};

// The position of a game whose level is under way and whose card waits.
Position PositionOf(const GameState& state);

// How the next card is drawn from what is left of the deck.
enum class Deal : std::uint8_t {
  // As the game deals: a uniform draw over 0..15, drawn again until it names a kind 2..15 with a
  // copy left. So every kind with a copy left is equally likely, however many copies it has,
  // and the jokers, six of a kind, tend to come last.
  kByKind,
  // Every card left equally likely, as from a shuffled deck. Not how the game deals: only to
  // compare with figures measured that way.
  kByCard,
};

// The next kind dealt from what is left; left must hold a card, and the dealt one is taken from
// it.
int DealKind(ByKind<std::uint8_t>& left, RandomSource& random, Deal deal = Deal::kByKind);

// The column (1..4, open) a way of playing chooses for the waiting card.
using Chooser = std::function<int(const Position&)>;

struct LevelResult {
  std::int32_t points = 0;  // made within the level, its leftover bonus included
  bool all_locked = false;  // four columns locked: the game ended within the level
  int cards_left = 0;       // of its deck, not dealt when it ended
};

// Level 1..4 from a fresh board to the end of its deck or its fourth locked column. The clock is
// not played: every card is placed.
LevelResult PlayLevel(int level, RandomSource& random, const Chooser& choose,
                      Deal deal = Deal::kByKind);

struct GameResult {
  std::int32_t total = 0;
  ByColumn<std::int32_t> level_points{};  // levels 1..4
  bool all_locked = false;                // four columns locked, the last card's too
  bool ended_early = false;               // four columns locked before the fourth level's end
  int last_level = 1;                     // the level it ended in
};

// A game from level 1: each level played out, the next one begun while no four columns locked.
GameResult PlayGame(RandomSource& random, const Chooser& choose, Deal deal = Deal::kByKind);

}  // namespace engine
