// Levels and games played out on the plain rules.
#include "engine/level_play.h"

namespace engine {

int Position::CardsLeft() const {
  int cards = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) cards += left[kind];
  return cards;
}

int Position::LockedColumns() const {
  int locked = 0;
  for (int c = 1; c <= board::kColumns; ++c) locked += columns[c].locked ? 1 : 0;
  return locked;
}

Position PositionOf(const GameState& state) {
  Position position;
  for (int c = 1; c <= board::kColumns; ++c) position.columns[c] = state.ColumnAt(c);
  position.kind = state.current_kind;
  position.left = CardsLeft(state.dealt_of_kind, state.copies_per_kind);
  position.level = state.level;
  return position;
}

// Takes the dealt card out of left, which must hold at least one card: with none, the by-kind loop
// would never end.
int DealKind(ByKind<std::uint8_t>& left, RandomSource& random, Deal deal) {
  random.Reseed();
  if (deal == Deal::kByCard) {
    int cards = 0;
    for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) cards += left[kind];
    // Walks the draw through the remaining copies, so each card is equally likely. With two 2s and
    // one 3 left, a draw of 2 passes both 2s and lands on the 3.
    int card = random.Uniform(cards);
    int kind = board::kFirstCardKind;
    for (; card >= left[kind]; ++kind) card -= left[kind];
    --left[kind];
    return kind;
  }
  for (;;) {
    // Redraws until a kind still has cards, so a kind's last copy is as likely to come up as a
    // kind with all its copies left.
    const int kind = random.Uniform(board::kJokerKind + 1);
    if (kind < board::kFirstCardKind || left[kind] == 0) continue;
    --left[kind];
    return kind;
  }
}

LevelResult PlayLevel(int level, RandomSource& random, const Chooser& choose, Deal deal) {
  LevelResult result;
  Position position;
  position.level = level;
  position.left = CardsLeft({}, DeckOfLevel(level).copies_per_kind);
  int locked = 0;
  while (position.CardsLeft() > 0) {
    // The card leaves position.left before choose runs, so the chooser sees only the cards still
    // to come after it.
    position.kind = DealKind(position.left, random, deal);
    // Used as an index unchecked: choose must return 1..4.
    const int c = choose(position);
    const Placement placement = Place(position.columns[c], position.kind, c);
    result.points += placement.points();
    position.columns[c] = placement.after;
    // The count rises only when this placement locks a column, thanks to the short-circuit.
    if (placement.outcome == ColumnOutcome::kLocked && ++locked == board::kColumns) {
      result.all_locked = true;
      result.cards_left = position.CardsLeft();
      break;
    }
  }
  // The leftover bonus is added on both exits, deck played out or all columns locked.
  ByColumn<std::uint8_t> cards{};
  for (int c = 1; c <= board::kColumns; ++c) cards[c] = position.columns[c].cards;
  result.points += LeftoverBonus(cards);
  return result;
}

GameResult PlayGame(RandomSource& random, const Chooser& choose, Deal deal) {
  GameResult game;
  for (int level = 1; level <= kLevels; ++level) {
    const LevelResult result = PlayLevel(level, random, choose, deal);
    game.level_points[level] = result.points;
    game.total += result.points;
    game.last_level = level;
    if (result.all_locked) {
      game.all_locked = true;
      // A fourth lock on the very last card of the last level is not early; on an earlier level it
      // is, even with no cards left.
      game.ended_early = level < kLevels || result.cards_left > 0;
      break;
    }
  }
  return game;
}

}  // namespace engine
