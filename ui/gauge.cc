// Drawing of the clock's gauge.
#include "ui/gauge.h"

#include <QPainter>

namespace ui {

TGauge::TGauge(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Qt no longer erases the background before a repaint, so paintEvent must cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::SetMaxValue(int max_value) {
  max_value_ = max_value;
  update();
}

void TGauge::SetProgress(int progress) {
  progress_ = progress;
  update();
}

void TGauge::SetBackColor(const QColor& color) {
  back_ = color;
  update();
}

void TGauge::SetForeColor(const QColor& color) {
  fore_ = color;
  update();
}

int TGauge::BarWidth() const {
  if (max_value_ <= 0) return 0;
  // Taken in whole percents, rounded down before the width is applied: 7 of 30 is 23, which makes
  // 46 pixels of 200. The product is widened so that a large progress cannot overflow an int.
  const long long percent = static_cast<long long>(progress_) * 100 / max_value_;
  return static_cast<int>(width() * percent / 100);
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  painter.fillRect(0, 0, BarWidth(), height(), fore_);
}

}  // namespace ui
