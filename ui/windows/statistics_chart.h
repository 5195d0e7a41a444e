// The chart of the player's progress: the totals of the last games as bars, oldest on the left,
// with the best one and the average marked, in the window's own colours (never a skin's). It
// takes the keyboard focus and reads to a screen reader as its text alternative.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace ui {

class StatisticsChart : public QWidget {
  Q_OBJECT

 public:
  explicit StatisticsChart(QWidget* parent);

  void SetTotals(std::vector<std::int32_t> totals);
  const std::vector<std::int32_t>& totals() const { return totals_; }

  QSize sizeHint() const override;

 protected:
  // Everything lies on whole logical pixels and is filled, never stroked at an angle, so that
  // the chart stays crisp at every whole scale.
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::int32_t> totals_;
};

// What the chart shows, in words: "последние 12 игр: от 2 500 до 24 550, в среднем 11 200,
// лучший результат в игре 9" (games counted from the oldest shown, the first best one);
// "последняя игра: 2 500"; "игр ещё не было".
QString ChartDescription(const std::vector<std::int32_t>& totals);

}  // namespace ui
