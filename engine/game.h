// The rules of the game: dealing, placement and scoring, the clock, the endings and the levels.
// Driven by plain calls from the window; it changes the window only through BoardView.
// Unexpected file errors (storage::FileError) propagate out of the call that met them and leave
// the game as the failing step left it; the window shows them.
#pragma once

#include <string>
#include <string_view>

#include "engine/board_view.h"
#include "engine/game_log.h"
#include "engine/game_state.h"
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

  // Menu commands.
  void StartNewGame();
  void EndGame();
  void LoadSavedGame();
  // Menu "Анимация": 1 very fast (no wait), 2 normal (200 ms), 3 slow (500 ms).
  void SetAnimationSpeed(int speed);
  // Menu "Время уровня": the seconds of each level, whole minutes, or 0 for no limit (anything
  // else is ignored). It applies from the next game (a game under way keeps its own); a saved
  // game always loads at storage::kStandardLevelTime. A game of any other time is not offered to
  // the results table, and its closing box says so.
  void SetLevelTime(int seconds);
  int next_level_time() const { return next_level_time_; }

  // A click on any slot of column 1..4.
  void PlaceCard(int column);
  // One tick of the clock, every second while it runs.
  void ClockTick();

  // Stops the clock, empties the counters and adds the leftover bonus of the cards on the board;
  // with a message (a text marked with VIMBO21_TEXT), shows it with the total; "" for none.
  // Ending a game and changing level both begin so.
  void FinishGame(const char* message);

  // The log told of each finished game (GameLog); none by default. Not owned.
  void set_log(GameLog* log) { log_ = log; }

  // The files the game writes.
  const storage::ResultsFile& results() const { return results_; }
  storage::ResultsFile& results() { return results_; }

  // "n:ss" of a time left in seconds; "0:00" for less than none.
  static std::string FormatTime(int seconds);

 private:
  void SetLevel(int level);
  void DealNextCard();
  void ResetBoard(bool full);
  void RecordResult();
  void ClearColumn(int column);
  void GameOver(const char* message, storage::Ending ending);
  // A game begins at first_level, each level level_time long (0: no limit): a new record of it.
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
  void AddScore(std::int64_t points);

  BoardView& view_;
  RandomSource& random_;
  GameState state_;
  int next_level_time_ = storage::kStandardLevelTime;
  storage::ResultsFile results_;
  storage::SavedGameFile saved_game_;
  GameLog* log_ = nullptr;
  storage::GameRecord record_;  // of the game under way
  bool reported_ = false;       // its end has been told to the log
};

}  // namespace engine
