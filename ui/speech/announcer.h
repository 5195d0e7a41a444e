// Tells a screen reader something without moving the keyboard focus: a small notification that
// shows the message and is shown again for each new one. Screen readers speak a notification
// when it appears; the names of plain labels, and renames of the focused item, they do not
// speak reliably.
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace ui {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Says the text: the notification takes it as its name and appears anew.
  void Announce(const QString& text);
};

// The notification's accessible interface, or null for any other object; for the program's
// accessibility factory.
QAccessibleInterface* AnnouncerInterface(const QString& class_name, QObject* object);

}  // namespace ui
