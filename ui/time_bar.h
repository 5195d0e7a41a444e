// The time bar: a plain horizontal gauge, no border and no text, filling as the level's time
// goes. The bar covers the whole percentage (rounded down) of progress over the maximum. For
// screen readers it also holds the time left as the clock shows it.
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

class TimeBar : public QWidget {
  Q_OBJECT

 public:
  TimeBar(const QString& name, QWidget* parent);

  void SetMaxValue(int max_value);
  void SetProgress(int progress);
  int max_value() const { return max_value_; }
  // The clock's text ("2:58"); the bar reads as it, and as its seconds.
  void SetTimeLeft(const QString& text);
  const QString& time_left_text() const { return time_left_text_; }
  int seconds_left() const { return seconds_left_; }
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
  QString time_left_text_ = "0:00";
  int seconds_left_ = 0;
  QColor back_;
  QColor fore_;
};

}  // namespace ui
