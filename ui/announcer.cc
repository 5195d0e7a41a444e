// The screen reader's notification.
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* AnnouncerFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("ui::Announcer") && object->isWidgetType()) {
    return new AccessibleAnnouncer(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAnnouncerAccessibility();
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
  last_ = text;
  setAccessibleName(text);
  // Hidden and shown again, so that each message appears as a new notification, even a message
  // said twice in a row.
  hide();
  show();
}

void InstallAnnouncerAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&AnnouncerFactory);
}

}  // namespace ui
