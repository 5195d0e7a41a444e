// The screen reader's notification.
#include "ui/speech/announcer.h"

#include <QAccessibleWidget>

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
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

QAccessibleInterface* AnnouncerInterface(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || class_name != QLatin1String("ui::Announcer")) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Notification);
}

}  // namespace ui
