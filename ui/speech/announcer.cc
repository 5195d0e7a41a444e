// The screen reader's notification.
#include "ui/speech/announcer.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace ui {

namespace {

// Long enough for a busy screen reader to have read the message.
constexpr int kShownMs = 5000;

// One pixel in the corner, drawing nothing and taking no input: only screen readers meet it.
void MakeUnseen(QWidget& widget) {
  widget.setGeometry(0, 0, 1, 1);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
  widget.setAttribute(Qt::WA_NoSystemBackground);
  widget.setAttribute(Qt::WA_TranslucentBackground);
  widget.setFocusPolicy(Qt::NoFocus);
  widget.hide();
}

}  // namespace

SpeechLine::SpeechLine(QWidget* parent) : QWidget(parent) {
  setObjectName("speechLine");
  MakeUnseen(*this);
}

Announcer::Announcer(QWidget* parent)
    : QWidget(new SpeechLine(parent)),
      line_(static_cast<SpeechLine*>(parentWidget())),
      going_(new QTimer(this)) {
  setObjectName("announcer");
  MakeUnseen(*this);
  going_->setSingleShot(true);
  going_->setInterval(kShownMs);
  connect(going_, &QTimer::timeout, this, &Announcer::Withdraw);
}

void Announcer::Withdraw() {
  going_->stop();
  // The notification first: the line shown again later must not show an old message with it.
  hide();
  line_->hide();
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  setAccessibleName(text);
  line_->show();
  // Hidden and shown again, so that each message appears as a new notification, even a message
  // said twice in a row.
  hide();
  show();
  going_->start();
}

QAccessibleInterface* AnnouncerInterface(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (class_name == QLatin1String("ui::Announcer")) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  if (class_name == QLatin1String("ui::SpeechLine")) {
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  }
  return nullptr;
}

}  // namespace ui
