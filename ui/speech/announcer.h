// Tells a screen reader something without moving the keyboard focus: a small notification that
// shows the message and is shown again for each new one. Screen readers speak a notification
// when it appears; the names of plain labels, and renames of the focused item, they do not
// speak reliably. The notification sits in a status line of its own: a notification there is
// spoken without its role word ("notification") in front of every message.
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QTimer;

namespace ui {

// The status line the notification sits in: shown only while it is.
class SpeechLine : public QWidget {
  Q_OBJECT

 public:
  explicit SpeechLine(QWidget* parent);
};

class Announcer : public QWidget {
  Q_OBJECT

 public:
  // parent: the widget that holds the status line, and in it the notification.
  explicit Announcer(QWidget* parent);

  // Says the text: the notification takes it as its name and appears anew. It stays a few
  // seconds, then goes, so that no old message is read later as part of the window.
  void Announce(const QString& text);
  // The message goes now: what it told no longer holds (the board it spoke of is covered).
  void Withdraw();

 private:
  SpeechLine* line_;
  QTimer* going_;
};

// The accessible interface of the notification or of its status line, or null for any other
// object; for the program's accessibility factory.
QAccessibleInterface* AnnouncerInterface(const QString& class_name, QObject* object);

}  // namespace ui
