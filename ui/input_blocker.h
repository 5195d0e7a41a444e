// While a completed column waits out its pause, the window must take no input: this filter,
// installed on the application for the length of the pause, drops every mouse, keyboard,
// shortcut and close event. Dropped, not held: nothing of it runs after the pause either.
#pragma once

#include <QObject>

namespace ui {

class InputBlocker : public QObject {
  Q_OBJECT

 public:
  InputBlocker();  // installs itself on the application
  ~InputBlocker() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Waits the given time with the window's drawing going on and all input dropped.
void PauseWithoutInput(int milliseconds);

}  // namespace ui
