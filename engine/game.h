// The rules of the game: dealing, placement and scoring, the clock, the endings and the levels.
// Driven by plain calls from the window, each of which answers what it did (Outcome); it draws
// on the window only through BoardView and never asks it anything. Whether the level's clock
// should run is its own state (clock_running), which the window's timer follows after each call.
// Unexpected file errors (storage::FileError) propagate out of the call that met them and leave
// the game as the failing step left it; the window shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/advice.h"
#include "engine/board_view.h"
#include "engine/game_log.h"
#include "engine/game_state.h"
#include "engine/outcome.h"
#include "engine/random_source.h"
#include "storage/file_system.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"

namespace engine {

class Game {
 public:
  // folder: the program folder, where "result.21" and "save.21" live. Draws the score bias.
  Game(BoardView& view, RandomSource& random, const std::string& folder,
       storage::FileSystem& fs = storage::FileSystem::Default());

  const GameState& state() const { return state_; }

  // Menu commands. A saved game replaces only a game whose clock does not run.
  Outcome StartNewGame();
  Outcome EndGame();
  Outcome LoadSavedGame();
  // Menu "Анимация": 1 very fast (no wait), 2 normal (200 ms), 3 slow (500 ms).
  void SetAnimationSpeed(int speed);
  // Menu "Время уровня": the level time, whole minutes, or storage::kNoTimeLimit (anything
  // else is ignored). It applies from the next game (a game under way keeps its own); a saved
  // game always loads at storage::kStandardLevelTime. A game of any other level time is not
  // offered to the results table, and its closing box says so.
  void SetLevelTime(int level_time);
  int next_level_time() const { return next_level_time_; }
  // The level time of the game under way, else the next game's: whose figures the player looks
  // at.
  int level_time_in_play() const {
    return state_.game_active ? state_.level_time : next_level_time_;
  }
  // Menu "Заносить в таблицу результаты меньше 15000": totals under 15000 are offered to the
  // results table too (as at start).
  void set_offer_results_below_15000(bool offer) { offer_results_below_15000_ = offer; }

  // The current card into column 1..4. The first placement of a level starts its clock. A
  // completed column with a wait (animation speed) comes back with wait_ms: the column stays in
  // view, the clock stands still and every other command is refused until FinishWait.
  Outcome PlaceCard(int column);
  // Who placed a card: the player, or the demonstration. A game the demonstration placed a card
  // in is neither offered to the results table nor reported to the log.
  enum class Hand : std::uint8_t { kPlayer, kDemonstration };
  Outcome PlaceCard(int column, Hand hand);
  // A hint was shown for the card waiting: a game with hints is not offered to the results table,
  // and its closing box says how many it had. Counts nothing with no card waiting.
  void CountHint();
  int hints() const { return static_cast<int>(record_.hints); }
  bool demonstrated() const { return demonstrated_; }
  // The moves of the game under way, or of the last one once it ended, each as the player saw
  // it: from its first card, or from the level a saved game was loaded at.
  const std::vector<PlayedMove>& played() const { return played_; }
  // The wait of a completed column is over: it is emptied for its bonus and the next card is
  // dealt. The outcome is the whole move, the placement included.
  Outcome FinishWait();
  // One tick of the clock, every second while it runs.
  Outcome ClockTick();

  // Whether the level's clock should run now, and whether a completed column waits.
  bool clock_running() const { return state_.clock_running; }
  bool waiting() const { return state_.waiting_column != 0; }
  // A game is under way (its board may wait for its first move).
  bool active() const { return state_.game_active; }
  // The game as it stands: what a player asks to hear again.
  Standing standing() const;

  // The log told of each finished game (GameLog); none by default. Not owned.
  void set_log(GameLog* log) { log_ = log; }

  // The files the game writes.
  const storage::ResultsFile& results() const { return results_; }
  storage::ResultsFile& results() { return results_; }

 private:
  // Stops the clock, empties the counters and adds the leftover bonus of the cards on the board;
  // with a message (a text marked with VIMBO21_TEXT), shows it with the total; "" for none.
  // Ending a game and changing level both begin so.
  void FinishGame(const char* message);
  void SetLevel(int level);
  void DealNextCard();
  void ResetBoard(bool full);
  void EnterResult();
  // Empties completed column 1..4 for its bonus, then deals the next card.
  void CompleteColumn(int column);
  void GameOver(const char* message, storage::Ending ending);
  // A game begins at first_level, each level level_time long: a new record of it.
  void StartRecord(int first_level, int level_time);
  // Tells the log how the game ended, once per game.
  void ReportGame(storage::Ending ending);
  void EndOfDeck();
  // A game under way, the board reset, the first card of the level dealt.
  void BeginLevel(bool full_reset);
  void ShowTotal();
  // The closing box: the message (marked), then the total, then last_line if any.
  void ShowResultBox(const char* message, std::string_view last_line = {});
  // A text marked with VIMBO21_TEXT(_N) in the player's language, as the view gives it.
  std::string Translate(const char* text, int count = -1) const;
  void AddPoints(std::int64_t points);
  // The outcome of a command under way starts afresh, and is handed back with the total.
  void BeginOutcome();
  Outcome EndOutcome();
  Outcome Refused(Refusal refusal);

  BoardView& view_;
  RandomSource& random_;
  GameState state_;
  int next_level_time_ = storage::kStandardLevelTime;
  bool offer_results_below_15000_ = true;
  Outcome outcome_;          // of the command under way
  Outcome waiting_outcome_;  // of the placement whose completed column waits
  storage::ResultsFile results_;
  storage::SavedGameFile saved_game_;
  GameLog* log_ = nullptr;
  storage::GameRecord record_;  // of the game under way
  bool reported_ = false;       // its end has been told to the log
  bool demonstrated_ = false;   // the demonstration placed a card in it
  std::vector<PlayedMove> played_;
};

}  // namespace engine
