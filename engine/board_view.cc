// The clock's text.
#include "engine/board_view.h"

#include <cstdio>

namespace engine {

std::string ClockText(int seconds, int level_time) {
  if (seconds < 0) seconds = 0;
  // Time left never reaches an hour; the time played may, and keeps all its minutes.
  const int minutes = level_time == storage::kNoTimeLimit ? seconds / 60 : seconds / 60 % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds % 60);
  return text;
}

}  // namespace engine
