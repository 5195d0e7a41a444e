// The cues of an outcome.
#include "ui/sound/cue_choice.h"

#include "storage/level_time.h"

namespace ui::sound {

namespace {

// Only kCounted leaves the switch; the other three outcomes have a cue of their own whatever the
// total.
Cue PlacementCue(const engine::Placement& placement) {
  switch (placement.outcome) {
    case engine::ColumnOutcome::kMade21:
      return Cue::kMade21;
    case engine::ColumnOutcome::kFiveCards:
      return Cue::kFiveCards;
    case engine::ColumnOutcome::kLocked:
      return Cue::kLocked;
    case engine::ColumnOutcome::kCounted:
      break;
  }
  const int total = placement.filled.total;
  // Both bounds are inclusive: 11 is still low, 12 and 16 are mid, 17 is high.
  return total <= 11 ? Cue::kPlacedLow : total <= 16 ? Cue::kPlacedMid : Cue::kPlacedHigh;
}

}  // namespace

// Each flag is set as its cue is added, so a second telling of the same command skips it. A
// refusal returns before any flag changes.
std::vector<CueAt> CueChoice::NotHeard(const engine::Outcome& outcome) {
  std::vector<CueAt> cues;
  if (outcome.refusal != engine::Refusal::kNone) return cues;
  if (outcome.placed() && !placement_heard_) {
    cues.push_back({PlacementCue(outcome.placement), outcome.column});
    placement_heard_ = true;
  }
  if (outcome.level_finished && !level_end_heard_) {
    cues.push_back({Cue::kLevelEnd});
    level_end_heard_ = true;
  }
  if (outcome.game_over && !game_end_heard_) {
    cues.push_back(
        {*outcome.game_over == storage::Ending::kAllLocked ? Cue::kAllLocked : Cue::kGameEnd});
    game_end_heard_ = true;
  }
  // Warnings keep no flag: they need a tick that lands exactly on the second, so 59 gives none.
  if (outcome.ticked && outcome.level_time != storage::kNoTimeLimit) {
    if (outcome.clock_seconds == 60) cues.push_back({Cue::kWarning60});
    if (outcome.clock_seconds == 30) cues.push_back({Cue::kWarning30});
    if (outcome.clock_seconds == 10) cues.push_back({Cue::kWarning10});
  }
  return cues;
}

// Leaves the flags set, which is how After knows what was already heard.
std::vector<CueAt> CueChoice::BeforeBox(const engine::Outcome& so_far) { return NotHeard(so_far); }

std::vector<CueAt> CueChoice::After(const engine::Outcome& outcome) {
  // Must run before the reset below, since it reads the flags.
  std::vector<CueAt> cues = NotHeard(outcome);
  // The command is over, unless a completed column waits: its whole move comes after the wait.
  if (outcome.wait_ms == 0) placement_heard_ = level_end_heard_ = game_end_heard_ = false;
  return cues;
}

// Touches no flags. A locked column 3 gives kRefusedColumn at 3; column 0 falls through to
// kNothing.
std::vector<CueAt> CueChoice::Refused(engine::Refusal refusal, int column) {
  if (refusal == engine::Refusal::kNone) return {};
  if (refusal == engine::Refusal::kColumnLocked && column > 0) {
    return {{Cue::kRefusedColumn, column}};
  }
  return {{Cue::kNothing}};
}

}  // namespace ui::sound
