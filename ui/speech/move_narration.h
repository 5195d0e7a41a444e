// What a screen reader player is told of each command, from what the rules answered: the column
// played and how it came out (counted, completed, locked), the next card, the level of a new
// board (and its score, for a loaded game), the clock when it runs short. A box that ends a level
// or the game comes after the move that led to it is told; the command then says nothing more of
// the board it left: the box has been read.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/outcome.h"

namespace ui {

class MoveNarration {
  Q_DECLARE_TR_FUNCTIONS(ui::MoveNarration)

 public:
  // A box of the rules is about to show: the move that led to it, empty for nothing.
  static QString BeforeBox(const engine::Outcome& so_far);
  // The command is over: what to say, empty for nothing. caption: the window's caption, whose
  // level a new board is told by.
  static QString After(const engine::Outcome& outcome, const QString& caption);
  // A saved game loaded: that it was, its level with its number, the score and the card, and
  // the level's time (seconds, storage::kNoTimeLimit for none) when it is not the one the player
  // chose for a new game.
  static QString Loaded(const engine::Outcome& outcome, const QString& caption, int level_time,
                        int chosen_level_time);
  // The whole game as it stands, in one line, for the key that asks and whenever play comes
  // back (a pause over, the window back): the level with its number, the card, the score, the
  // deck, the clock and the locked columns. With no game, how to start one.
  static QString Standing(const engine::Standing& standing, const QString& caption);
};

}  // namespace ui
