// A game on a recording view with a scripted deck and its own program folder.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>

#include "engine/game.h"
#include "engine/recording_view.h"
#include "support/temp_folder.h"

namespace engine::testing {

// The real file system, with a failure that a test can arm.
struct FailingFileSystem : storage::FileSystem {
  int fail_rename_with = 0;  // an errno value; 0: no failure
  int Rename(const char* from, const char* to) override {
    if (fail_rename_with != 0) {
      errno = fail_rename_with;
      return -1;
    }
    return storage::FileSystem::Rename(from, to);
  }
};

class GameTest : public ::testing::Test {
 protected:
  static constexpr int kBias = 123;

  TempFolder folder;
  FailingFileSystem fs;
  RecordingView view;
  ScriptedRandom random{{kBias}};
  Game game{view, random, folder.path(), fs};

  // The next deals, in order.
  void Deal(std::initializer_list<int> kinds) {
    random.script.insert(random.script.end(), kinds);
  }
  void StartWith(std::initializer_list<int> kinds) {
    Deal(kinds);
    game.StartNewGame();
  }
  // Places the cards dealt so far, each into the column given.
  void Place(std::initializer_list<int> columns) {
    for (int c : columns) game.PlaceCard(c);
  }
  const GameState& state() const { return game.state(); }

  // A column for the waiting card that a careful player would choose: one the card completes,
  // else the fullest one it fits, else (all would bust) the first open column.
  int CarefulColumn() const {
    const GameState& s = state();
    const CardKind& card = s.CurrentCard;
    int best = 0;
    int best_total = -1;
    for (int c = 1; c <= 4; ++c) {
      if (s.ColumnLocked[c]) continue;
      const int value = card.Face == "V" ? 21 - s.ColumnTotal[c] : card.Value;
      const int total = s.ColumnTotal[c] + value;
      if (total == 21 || (total < 21 && s.CardsInColumn[c] == 4)) return c;
      if (total < 21 && total > best_total) {
        best = c;
        best_total = total;
      }
    }
    if (best != 0) return best;
    for (int c = 1; c <= 4; ++c) {
      if (!s.ColumnLocked[c]) return c;
    }
    return 1;
  }

  // Places cards carefully until the level changes or the game ends.
  void PlayLevelOut() {
    const int level = state().Level;
    while (state().GameActive == 1 && state().Level == level) game.PlaceCard(CarefulColumn());
  }
  int Total() const { return state().Total(); }
  std::string LastBox() const { return view.boxes.empty() ? "" : view.boxes.back(); }
};

}  // namespace engine::testing
