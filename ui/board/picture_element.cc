// Drawing and clicks of the board's picture elements.
#include "ui/board/picture_element.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureElement::PictureElement(const QString& name, Placement placement, QWidget* parent)
    : QWidget(parent), placement_(placement) {
  setObjectName(name);
  // Where the picture does not cover the box, the elements beneath show through.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureElement::SetPicture(const QImage& picture) {
  picture_ = picture;  // implicit sharing: later loads into the bank never change this copy
  if (auto_size_) resize(picture_.deviceIndependentSize().toSize());
  update();
}

void PictureElement::SetClickable(bool on) { clickable_ = on; }

void PictureElement::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  // Laid out by its logical size: a double-size picture (device pixel ratio 2) takes the place
  // of the plain one, drawn with its finer pixels.
  const QSize size = picture_.deviceIndependentSize().toSize();
  QPoint origin(0, 0);
  if (placement_ == Placement::kCentred) {
    // Integer division rounds toward zero, also for a picture larger than the box.
    origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
  }
  QPainter painter(this);
  painter.drawImage(QRect(origin, size), picture_);
}

void PictureElement::mousePressEvent(QMouseEvent* event) {
  if (!clickable_) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureElement::mouseReleaseEvent(QMouseEvent* event) {
  if (!clickable_) {
    event->ignore();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void PictureElement::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is not a click: its release must not count, whether
  // the toolkit sent a press before this event or not.
  pressed_ = false;
  if (!clickable_) event->ignore();
}

}  // namespace ui
