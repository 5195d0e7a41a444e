// Which cues an outcome calls for: each event once, in the order heard, from the outcome alone.
#include "ui/sound/cue_choice.h"

#include <gtest/gtest.h>

#include "storage/level_time.h"

namespace {

using engine::ColumnOutcome;
using engine::Outcome;
using ui::sound::Cue;
using ui::sound::CueAt;
using ui::sound::CueChoice;
using Cues = std::vector<CueAt>;

// Sets the column, the total and the result, and leaves the rest of Outcome at its defaults, so a
// test adds an ending or a wait itself. The total is narrowed to eight bits: keep it within 0 to
// 255.
Outcome Placed(int column, int total, ColumnOutcome result = ColumnOutcome::kCounted) {
  Outcome outcome;
  outcome.column = column;
  outcome.placement.filled.total = static_cast<std::uint8_t>(total);
  outcome.placement.outcome = result;
  return outcome;
}

TEST(CueChoice, APlacementIsPitchedByItsTotalOrTellsWhatBecameOfTheColumn) {
  struct Case {
    Outcome outcome;
    Cues expected;
  };
  // A move that also ends something expects two cues, the column's own first and the ending's
  // after it.
  Outcome all_locked = Placed(4, 25, ColumnOutcome::kLocked);
  all_locked.game_over = storage::Ending::kAllLocked;
  Outcome last_card = Placed(1, 9);
  last_card.level_finished = true;
  Outcome last_level = Placed(1, 9);
  last_level.game_over = storage::Ending::kAllLevels;
  // The plain totals sit on the edges of the pitches: 11 is low, 12 and 16 are mid, 17 is high. A
  // special result outranks the total: 18 with kFiveCards gives kFiveCards, not kPlacedHigh.
  const Case cases[] = {
      {Placed(1, 11), {{Cue::kPlacedLow, 1}}},
      {Placed(2, 12), {{Cue::kPlacedMid, 2}}},
      {Placed(3, 16), {{Cue::kPlacedMid, 3}}},
      {Placed(4, 17), {{Cue::kPlacedHigh, 4}}},
      {Placed(4, 20), {{Cue::kPlacedHigh, 4}}},
      {Placed(2, 21, ColumnOutcome::kMade21), {{Cue::kMade21, 2}}},
      {Placed(3, 18, ColumnOutcome::kFiveCards), {{Cue::kFiveCards, 3}}},
      {Placed(1, 23, ColumnOutcome::kLocked), {{Cue::kLocked, 1}}},
      {all_locked, {{Cue::kLocked, 4}, {Cue::kAllLocked}}},
      {last_card, {{Cue::kPlacedLow, 1}, {Cue::kLevelEnd}}},
      {last_level, {{Cue::kPlacedLow, 1}, {Cue::kGameEnd}}},
  };
  for (const Case& c : cases) {
    // Made anew for each case, since a CueChoice remembers what was heard and could silence a
    // later case.
    CueChoice choice;
    EXPECT_EQ(choice.After(c.outcome), c.expected) << c.outcome.placement.filled.total;
  }
}

TEST(CueChoice, TheClockWarnsAtAMinuteHalfAMinuteAndTenSecondsOfATimedLevel) {
  CueChoice choice;
  for (int level_time : {180, storage::kNoTimeLimit}) {
    Cues heard;
    // One tick for each second from 70 down to 0, gathered in one list, so a warning repeated at
    // 59 would show as an extra entry.
    for (int seconds = 70; seconds >= 0; --seconds) {
      Outcome tick;
      tick.ticked = true;
      tick.clock_seconds = seconds;
      tick.level_time = level_time;
      for (const CueAt& cue : choice.After(tick)) heard.push_back(cue);
    }
    const Cues timed = {{Cue::kWarning60}, {Cue::kWarning30}, {Cue::kWarning10}};
    // Without a limit the same seconds pass 60, 30 and 10, yet nothing may be heard.
    EXPECT_EQ(heard, level_time == storage::kNoTimeLimit ? Cues{} : timed);
  }
}

TEST(CueChoice, EachEventIsHeardOnceBeforeABoxOrAWaitAndAfterIt) {
  CueChoice choice;
  // A completed column waits, then its whole move ends the level, whose box is shown.
  Outcome waiting = Placed(2, 21, ColumnOutcome::kMade21);
  waiting.wait_ms = 300;
  EXPECT_EQ(choice.After(waiting), (Cues{{Cue::kMade21, 2}}));
  // The copy keeps column 2 and its kMade21, already heard during the wait, so only the level's
  // end is new.
  Outcome whole = waiting;
  whole.wait_ms = 0;
  whole.level_finished = true;
  EXPECT_EQ(choice.BeforeBox(whole), (Cues{{Cue::kLevelEnd}}));
  // BeforeBox has already given the level's end, so the same outcome has nothing left to tell.
  EXPECT_EQ(choice.After(whole), Cues{});
  // The next command is heard afresh.
  EXPECT_EQ(choice.After(Placed(2, 5)), (Cues{{Cue::kPlacedLow, 2}}));
}

TEST(CueChoice, ARefusedKeySaysNothingHappensOnItsColumnWhenItIsLocked) {
  using engine::Refusal;
  EXPECT_EQ(CueChoice::Refused(Refusal::kColumnLocked, 3), (Cues{{Cue::kRefusedColumn, 3}}));
  // Column 1 is passed here too, but the expected cue carries none.
  for (Refusal refusal : {Refusal::kNoGame, Refusal::kWaiting, Refusal::kClockStopped}) {
    EXPECT_EQ(CueChoice::Refused(refusal, 1), (Cues{{Cue::kNothing}}));
  }
  EXPECT_EQ(CueChoice::Refused(Refusal::kNone, 1), Cues{});
  Outcome refused;
  refused.refusal = Refusal::kNoGame;
  // After stays silent on a refusal, which is sounded through Refused alone.
  EXPECT_EQ(CueChoice().After(refused), Cues{});
}

}  // namespace
