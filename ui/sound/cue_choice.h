// Which cues an outcome of the rules calls for, in the order they are heard; worked out from the
// outcome alone, never from the game's state.
#pragma once

#include <vector>

#include "engine/outcome.h"
#include "ui/sound/cues.h"

namespace ui::sound {

struct CueAt {
  Cue cue;
  int column = 0;  // 1..4 for a column's cue, else 0
  friend bool operator==(const CueAt&, const CueAt&) = default;
};

// One command's outcome may be told twice (before a box it shows, then whole), and a completed
// column's placement once before its wait and again, whole, after it: each cue is heard once.
class CueChoice {
 public:
  // The cues of a command's outcome not yet heard: the placement, then the level's or the game's
  // end, or the clock's warning. A refusal has none here (see Refused).
  std::vector<CueAt> After(const engine::Outcome& outcome);
  // The same, before a box the command shows; After then adds only what came after the box.
  std::vector<CueAt> BeforeBox(const engine::Outcome& so_far);
  // A key on column 1..4 (0: none) that the rules refused.
  static std::vector<CueAt> Refused(engine::Refusal refusal, int column);

 private:
  std::vector<CueAt> NotHeard(const engine::Outcome& outcome);

  bool placement_heard_ = false;
  bool level_end_heard_ = false;
  bool game_end_heard_ = false;
};

}  // namespace ui::sound
