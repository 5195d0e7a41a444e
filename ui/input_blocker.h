// While a completed column stays in view for its short wait, the window must take no input: this
// filter, installed on the application for the length of the wait, drops every mouse, keyboard,
// shortcut and close event. Dropped, not held: nothing of it runs after the wait either.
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
void WaitWithoutInput(int milliseconds);

}  // namespace ui
