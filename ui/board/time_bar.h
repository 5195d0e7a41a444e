// The time bar: a plain horizontal gauge, no border and no text, filling as the level's time
// goes. The bar covers the whole percentage (rounded down) of progress over the maximum. For
// screen readers it also holds the clock as it shows: the time left, or the time played when a
// level has no limit.
#pragma once

#include <QColor>
#include <QWidget>

#include "storage/level_time.h"

namespace ui {

class TimeBar : public QWidget {
  Q_OBJECT

 public:
  TimeBar(const QString& name, QWidget* parent);

  void SetMaxValue(int max_value);
  void SetProgress(int progress);
  int max_value() const { return max_value_; }
  // The clock's seconds (left, or played when the level time is storage::kNoTimeLimit) and the
  // level time. The bar reads as the clock ("2:58"), and as its seconds of the level's.
  void SetClock(int seconds, int level_time);
  QString clock_text() const;
  int clock_seconds() const { return clock_seconds_; }
  int level_time() const { return level_time_; }
  void SetBackColor(const QColor& color);
  void SetForeColor(const QColor& color);
  const QColor& back_color() const { return back_; }
  const QColor& fore_color() const { return fore_; }
  // Width of the bar in pixels.
  int BarWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int max_value_ = 100;
  int progress_ = 0;
  int clock_seconds_ = 0;
  int level_time_ = storage::kStandardLevelTime;
  QColor back_;
  QColor fore_;
};

}  // namespace ui
