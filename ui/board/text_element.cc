// Drawing and self-sizing of the board's text elements.
#include "ui/board/text_element.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/board/board_serif.h"

namespace ui {

TextElement::TextElement(const QString& name, Fit fit, int pixel_height, QWidget* parent)
    : QWidget(parent), fit_(fit) {
  setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  setFont(BoardSerif(pixel_height));  // the character height, as the board's layout gives it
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

void TextElement::SetAccessibleLabel(const QString& label) {
  accessible_label_ = label;
  setAccessibleName(accessible_label_ + ": " + text_);
}

void TextElement::SetText(const QString& text) {
  text_ = text;
  // Qt tells screen readers of the new name itself.
  if (!accessible_label_.isEmpty()) setAccessibleName(accessible_label_ + ": " + text_);
  if (fit_ != Fit::kFixedCentred) FitToText();
  update();
}

void TextElement::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TextElement::FitToText() {
  // Whole pixels per character and per line part, as a hinted screen font lays text out: the
  // bold 35-pixel "0" is then 18 x 40 and "0:00" 66 x 40, the sizes the board was drawn for.
  const QFontMetricsF metrics(font());
  int width = 0;
  for (const QChar character : text_) width += qRound(metrics.horizontalAdvance(character));
  const int height = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
  const int left = fit_ == Fit::kKeepRightEdge ? edge_ - width : edge_;
  setGeometry(left, y(), width, height);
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
