// New presses and repeats.
#include "ui/board/key_presses.h"

#include <QKeyEvent>

namespace ui {

namespace {

// Bit 30 lies above Qt's key codes, so the 5 of the keypad and that of the main row keep separate
// releases.
int KeyOf(const QKeyEvent& event) {
  return event.key() | (event.modifiers().testFlag(Qt::KeypadModifier) ? 1 << 30 : 0);
}

}  // namespace

KeyPresses::KeyPresses() { clock_.start(); }

bool KeyPresses::IsNewPress(const QKeyEvent& press, qint64 now_ms) {
  if (press.isAutoRepeat()) return false;
  const auto release = last_release_.find(KeyOf(press));
  if (release == last_release_.end()) return true;
  // One missing stamp is enough to fall back on the clock.
  if (press.timestamp() != 0 && release->second.timestamp != 0) {
    return press.timestamp() != release->second.timestamp;
  }
  // After a release at 1000 ms, a press at 1029 is a repeat, one at 1030 is new.
  return now_ms - release->second.at_ms >= kRepeatGapMs;
}

void KeyPresses::Released(const QKeyEvent& release, qint64 now_ms) {
  if (release.isAutoRepeat()) return;  // the key is still held
  last_release_[KeyOf(release)] = {release.timestamp(), now_ms};
}

}  // namespace ui
