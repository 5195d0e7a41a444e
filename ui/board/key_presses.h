// Tells a new press of a key from the repeats of a key held down, so that one press places one
// card. Qt marks a repeat only when it finds the repeat's release and press side by side in its
// queue; under X11 they often come apart, and the copies that a screen reader's bridge passes on
// carry no time stamp. So a press is a repeat when Qt marks it, when it has the time stamp of its
// key's last release (the X server sends a repeat as a release and a press of the same moment),
// or, without time stamps, when it comes within kRepeatGapMs of that release: no finger lifts
// and presses a key again that fast.
#pragma once

#include <QElapsedTimer>
#include <map>

class QKeyEvent;

namespace ui {

class KeyPresses {
 public:
  static constexpr qint64 kRepeatGapMs = 30;

  KeyPresses();

  // A key press: true when it begins a press of its key, false for a repeat of a held one.
  bool IsNewPress(const QKeyEvent& press) { return IsNewPress(press, clock_.elapsed()); }
  // A key release.
  void Released(const QKeyEvent& release) { Released(release, clock_.elapsed()); }
  // The same at a moment of a steady clock, in milliseconds.
  bool IsNewPress(const QKeyEvent& press, qint64 now_ms);
  void Released(const QKeyEvent& release, qint64 now_ms);

 private:
  struct Release {
    quint64 timestamp = 0;  // the event's own; 0 when it has none
    qint64 at_ms = 0;       // when it came, by the steady clock
  };
  std::map<int, Release> last_release_;  // by key, the keypad's apart
  QElapsedTimer clock_;
};

}  // namespace ui
