// The narrow interface through which the rules change the window: display elements addressed by
// the names of board/board.h ("column2_card3", "column4_mark", "currentCard", "score" ...), message
// boxes, the clock, the wait of a completed column and the name dialog. The main window implements
// it; tests record it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/texts.h"

namespace engine {

// What a column holds, as a screen reader is to tell it.
struct ColumnState {
  int points = 0;          // the column's total; 0 once it is locked
  int cards = 0;           // cards in the column, a locked one's too
  int aces_as_eleven = 0;  // aces among them that count 11 in the total
  bool locked = false;     // passed 21: no card goes there for the rest of the level

  bool operator==(const ColumnState&) const = default;
};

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

  // Text elements: score, timeLeft, cardsLeft.
  virtual void SetText(std::string_view element, std::string_view text) = 0;
  // What the board holds, told in the game's own terms for those who cannot see the pictures:
  // the kind of the current card (2 .. 15, 0 when there is none), and what column 1..4 holds
  // whenever its mark changes.
  virtual void SetCurrentCard(int kind) = 0;
  virtual void SetColumnState(int column, const ColumnState& state) = 0;
  // The main window's caption.
  virtual void SetCaption(std::string_view caption) = 0;
  // The time bar's progress, 0..180 seconds gone.
  virtual void SetTimeBarProgress(int progress) = 0;
  // Brings every change made so far to the screen at once.
  virtual void Repaint() = 0;

  // The one-second clock. Starting it begins a full interval before the first tick.
  virtual void StartClock() = 0;
  virtual void StopClock() = 0;
  virtual bool ClockRunning() const = 0;
  // Waits without taking input; the board stays as it is on the screen.
  virtual void Wait(int milliseconds) = 0;

  // Modal boxes with the caption "Vimbo 21" and one OK button.
  virtual void ShowInfo(std::string_view text) = 0;
  virtual void ShowError(std::string_view text) = 0;
  // The name dialog of the results table; nullopt when the player cancels.
  virtual std::optional<std::string> AskName() = 0;
  // The check mark of the setting that offers totals under 15000 to the results table too.
  virtual bool RecordsBelow15000() const = 0;

  // A text marked with VIMBO21_TEXT(_N) in the player's language ("%n" replaced by count when it
  // is 0 or more). As written, unless the view has a translation.
  virtual std::string Translate(const char* context, const char* source, int count = -1) const {
    return board::AsWritten(context, source, count);
  }
};

}  // namespace engine
