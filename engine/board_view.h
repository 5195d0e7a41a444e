// The narrow interface through which the rules draw on the window: display elements addressed by
// the names of board/board.h ("column2_card3", "column4_mark", "currentCard", "score" ...), message
// boxes and the name dialog. The rules never ask it anything: what a command did comes back from
// the command as an Outcome, and whether the level's clock runs is the rules' own state. The main
// window implements it; tests record it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/texts.h"
#include "engine/outcome.h"

namespace engine {

class BoardView {
 public:
  virtual ~BoardView() = default;

  // Picture elements: background, currentCard, column1_card1 .. column4_card5, column1_mark ..
  // column4_mark. The element shows its own copy of the skin's picture bank_index.
  virtual void ShowBankPicture(std::string_view element, int bank_index) = 0;
  // The element `to` shows its own copy of the picture element `from` shows now.
  virtual void CopyPicture(std::string_view from, std::string_view to) = 0;
  // The element shows nothing.
  virtual void ClearPicture(std::string_view element) = 0;

  // Text elements: score, cardsLeft.
  virtual void SetText(std::string_view element, std::string_view text) = 0;
  // The level's clock (timeLeft): the seconds left, or the seconds played when level_time is
  // storage::kNoTimeLimit; shown as ClockText gives them.
  virtual void ShowClock(int seconds, int level_time) = 0;
  // What the board holds, told in the game's own terms for those who cannot see the pictures:
  // the kind of the current card (2 .. 15, 0 when there is none), and what column 1..4 holds
  // whenever its mark changes.
  virtual void SetCurrentCard(int kind) = 0;
  virtual void SetColumnState(int column, const Column& state) = 0;
  // The main window's caption.
  virtual void SetCaption(std::string_view caption) = 0;
  // The time bar's progress: the seconds gone on a scale of storage::kStandardLevelTime,
  // whatever the level's time (full for a level without a limit).
  virtual void SetTimeBarProgress(int progress) = 0;
  // Brings every change made so far to the screen at once.
  virtual void Repaint() = 0;

  // A box of the rules that ends a level or the game is about to show: what the command did up
  // to it, for a screen reader to be told first.
  virtual void BeforeBox(const Outcome& /*so_far*/) {}
  // Modal boxes with the caption "Vimbo 21" and one OK button.
  virtual void ShowInfo(std::string_view text) = 0;
  virtual void ShowError(std::string_view text) = 0;
  // The name dialog of the results table; nullopt when the player cancels.
  virtual std::optional<std::string> AskName() = 0;

  // A text marked with VIMBO21_TEXT(_N) in the player's language ("%n" replaced by count when it
  // is 0 or more). As written, unless the view has a translation.
  virtual std::string Translate(const char* context, const char* source, int count = -1) const {
    return board::AsWritten(context, source, count);
  }
};

// "m:ss" of the clock: the seconds left ("2:59"; "0:00" for less than none), or, without a time
// limit, the seconds played with the minutes as they are ("75:03").
std::string ClockText(int seconds, int level_time);

}  // namespace engine
