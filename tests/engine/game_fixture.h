// A game on a recording view with a scripted deck and its own program folder.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/game.h"
#include "tests/engine/recording_view.h"
#include "tests/support/careful_player.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"

namespace engine::testing {

class GameTest : public ::testing::Test {
 protected:
  static constexpr int kBias = 123;

  TempFolder folder;
  ScriptedFileSystem fs;
  RecordingView view;
  ScriptedRandom random{{kBias}};
  Game game{view, random, folder.path(), fs};

  // The next deals, in order.
  void Deal(std::initializer_list<int> kinds) { random.script.insert(random.script.end(), kinds); }
  void StartWith(std::initializer_list<int> kinds) {
    Deal(kinds);
    game.StartNewGame();
  }
  // One card into the column, as the window plays it: a completed column's wait is waited out.
  Outcome PlaceAndWait(int column) {
    const Outcome placed = game.PlaceCard(column);
    return placed.wait_ms > 0 ? game.FinishWait() : placed;
  }
  // Places the cards dealt so far, each into the column given.
  void Place(std::initializer_list<int> columns) {
    for (int c : columns) PlaceAndWait(c);
  }
  const GameState& state() const { return game.state(); }

  // The column a careful player would choose for the waiting card.
  int CarefulColumn() const {
    const GameState& s = state();
    ColumnsLook columns;
    for (int c = 1; c <= board::kColumns; ++c) {
      columns[c] = {s.column_total[c], s.cards_in_column[c], s.column_locked[c]};
    }
    return ::CarefulColumn(columns, s.current_kind);
  }

  // Places cards carefully until the level changes or the game ends.
  void PlayLevelOut() {
    const int level = state().level;
    while (state().game_active && state().level == level) PlaceAndWait(CarefulColumn());
  }
  int Total() const { return state().Total(); }
  std::string LastBox() const { return view.boxes.empty() ? "" : view.boxes.back(); }
};

}  // namespace engine::testing
