// The screen reader's notification.
#include "ui/announcer.h"

#include "ui/board_accessibility.h"

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallBoardAccessibility();  // its role, a notification, comes from there
  setObjectName("announcer");
  // One pixel in the corner, drawing nothing and taking no input: only screen readers meet it.
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  setAccessibleName(text);
  // Hidden and shown again, so that each message appears as a new notification, even a message
  // said twice in a row.
  hide();
  show();
}

}  // namespace ui
