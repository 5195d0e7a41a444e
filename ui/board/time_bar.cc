// Drawing of the time bar.
#include "ui/board/time_bar.h"

#include <QPainter>

#include <algorithm>

#include "engine/board_view.h"

namespace ui {

TimeBar::TimeBar(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Qt then skips erasing the background, so paintEvent must fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimeBar::SetMaxValue(int max_value) {
  max_value_ = max_value;
  update();
}

void TimeBar::SetProgress(int progress) {
  if (progress == progress_) return;
  progress_ = progress;
  update();
}

// No repaint is asked for: the clock is not drawn, only kept for its readers. Seconds below zero
// are held as 0.
void TimeBar::SetClock(int seconds, int level_time) {
  const QString name =
      level_time == storage::kNoTimeLimit ? tr("Прошло времени") : tr("Осталось времени");
  if (accessibleName() != name) setAccessibleName(name);
  level_time_ = level_time;
  clock_seconds_ = std::max(0, seconds);
}

QString TimeBar::clock_text() const {
  return QString::fromStdString(engine::ClockText(clock_seconds_, level_time_));
}

void TimeBar::SetBackColor(const QColor& color) {
  back_ = color;
  update();
}

void TimeBar::SetForeColor(const QColor& color) {
  fore_ = color;
  update();
}

// Progress 50 of 180 gives 27 percent, so 54 pixels of a width of 200. The product is taken in
// long long lest it overflow int, and a maximum of zero or less gives an empty bar instead of a
// division by zero.
int TimeBar::BarWidth() const {
  if (max_value_ <= 0) return 0;
  const long long percent = static_cast<long long>(progress_) * 100 / max_value_;
  return static_cast<int>(width() * percent / 100);
}

void TimeBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  painter.fillRect(0, 0, BarWidth(), height(), fore_);
}

}  // namespace ui
