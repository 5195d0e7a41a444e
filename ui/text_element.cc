// Drawing and self-sizing of the board's text elements.
#include "ui/text_element.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {

TextElement::TextElement(const QString& name, Fit fit, int pixel_height, QWidget* parent)
    : QWidget(parent), fit_(fit) {
  setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  // fontconfig maps the family to Liberation Serif, which has the same metrics and Cyrillic.
  QFont font("Times New Roman");
  font.setBold(true);
  font.setPixelSize(pixel_height);  // the character height, as the board's layout gives it
  setFont(font);
}

void TextElement::Place(int edge, int top, int width, int height) {
  edge_ = edge;
  if (fit_ == Fit::kFixedCentred) {
    setGeometry(edge, top, width, height);
  } else {
    move(edge, top);
    FitToText();
  }
}

void TextElement::SetText(const QString& text) {
  text_ = text;
  if (fit_ != Fit::kFixedCentred) FitToText();
  update();
}

void TextElement::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TextElement::FitToText() {
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(text_);
  const int left = fit_ == Fit::kKeepRightEdge ? edge_ - width : edge_;
  setGeometry(left, y(), width, metrics.height());
}

void TextElement::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(color_);
  painter.setFont(font());
  const int flags =
      Qt::TextSingleLine | Qt::AlignTop |
      (fit_ == Fit::kFixedCentred ? Qt::AlignHCenter
                                  : (fit_ == Fit::kKeepRightEdge ? Qt::AlignRight : Qt::AlignLeft));
  painter.drawText(rect(), flags, text_);
}

}  // namespace ui
