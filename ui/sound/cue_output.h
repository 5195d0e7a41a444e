// The sound server's side of the cues, in a module of its own (vimbo21-sound.so) that the player
// loads when sound is first wanted: Qt Multimedia and the sound server's client libraries are then
// loaded with it, not with the program.
#pragma once

#include "ui/sound/cues.h"

namespace ui::sound {

class CueOutput {
 public:
  virtual ~CueOutput() = default;
  // Starts the cue at once (column 1..4 for a column's, else 0); false once the output has
  // failed (a file it cannot play): it stays silent from then on.
  virtual bool Start(Cue cue, int column) = 0;
};

// The module's one entry: the cues of folder (ending with "/") loaded for the default output
// device, or null when there is none (no sound server, no device). The caller owns it.
using MakeCueOutput = CueOutput* (*)(const char* folder);
inline constexpr const char* kMakeCueOutput = "vimbo21_make_cue_output";

}  // namespace ui::sound
