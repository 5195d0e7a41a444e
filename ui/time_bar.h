// The time bar: a plain horizontal gauge, no border and no text, filling as the level's time
// goes. The bar covers the whole percentage (rounded down) of progress over the maximum.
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
  int progress() const { return progress_; }
  int max_value() const { return max_value_; }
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
  QColor back_;
  QColor fore_;
};

}  // namespace ui
