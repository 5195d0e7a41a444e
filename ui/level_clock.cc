// The level's clock and its pauses.
#include "ui/level_clock.h"

#include <algorithm>

namespace ui {

LevelClock::LevelClock(QObject* parent, int interval_ms, int resume_grace_ms)
    : QObject(parent), timer_(this), interval_ms_(interval_ms), resume_grace_ms_(resume_grace_ms) {
  setObjectName("levelClock");
  timer_.setObjectName("clock");
  timer_.setInterval(interval_ms_);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &LevelClock::OnTimeout);
}

bool LevelClock::just_resumed() const {
  return resumed_.isValid() && resumed_.elapsed() < resume_grace_ms_;
}

void LevelClock::Start() {
  timer_.start(interval_ms_);
  Update();
}

void LevelClock::Stop() {
  timer_.stop();
  paused_ = false;  // the clock a pause held is gone
  Update();
}

void LevelClock::SetAway(bool away) {
  away_ = away;
  Update();
}

bool LevelClock::TogglePlayersPause() {
  if (!can_pause()) return false;
  players_pause_ = !players_pause_;
  Update();
  return true;
}

void LevelClock::EndPause() {
  players_pause_ = false;
  if (paused_) {
    paused_ = false;
    timer_.start(interval_ms_);
  }
  Update();
}

void LevelClock::Update() {
  const bool wanted = players_pause_ || away_;
  if (wanted && !paused_ && timer_.isActive()) {
    // The rest of the interval under way is kept: pausing gains the player no time.
    paused_remaining_ms_ = timer_.remainingTime();
    timer_.stop();
    paused_ = true;
  } else if (!wanted && paused_) {
    paused_ = false;
    resumed_.start();
    timer_.start(std::clamp(paused_remaining_ms_, 1, interval_ms_));
  }
  if (!paused_) players_pause_ = false;  // nothing to pause: no clock runs
  emit pauseChanged();
}

void LevelClock::OnTimeout() {
  // The first tick after a pause came after the rest of the interval the pause began in.
  if (timer_.interval() != interval_ms_) timer_.setInterval(interval_ms_);
  emit tick();
}

}  // namespace ui
