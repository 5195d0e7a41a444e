// The chart of the last games' totals.
#include "ui/windows/statistics_chart.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/language/counts.h"
#include "ui/language/numbers.h"

namespace ui {

namespace {

// Draws a list of game totals as bars around a zero line and puts the same facts into words.
// SetTotals stores the list, renews the accessible description and asks for a repaint; paintEvent
// later works everything out again from the stored totals. Both the words and the picture take
// their figures from Summarise, so they agree on the best game and the average. Summarise needs at
// least one total, and its callers deal with an empty list first.
constexpr int kMargin = 6;
constexpr int kWidestBar = 20;  // a few games do not make a few slabs
constexpr int kDash = 4;        // the average's dashes and gaps

struct Summary {
  std::int32_t lowest = 0, highest = 0;
  std::int64_t average = 0;
  std::size_t best = 0;  // index of the first best total
};

// Must not get an empty list: the iterators are dereferenced and the sum is divided by the size.
Summary Summarise(const std::vector<std::int32_t>& totals) {
  Summary summary;
  const auto [lowest, highest] = std::minmax_element(totals.begin(), totals.end());
  summary.lowest = *lowest;
  summary.highest = *highest;
  // A search of its own, because minmax_element yields the last of equal maxima and max_element
  // the first: for 500, 900, 900 this gives index 1, not 2.
  summary.best =
      static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin());
  // Starting from 0.0 makes the sum a double, so many large totals cannot overflow 32 bits.
  const double sum = std::accumulate(totals.begin(), totals.end(), 0.0);
  summary.average = std::llround(sum / static_cast<double>(totals.size()));
  return summary;
}

}  // namespace

QString ChartDescription(const std::vector<std::int32_t>& totals) {
  if (totals.empty()) return StatisticsChart::tr("игр ещё не было");
  // With one game the range, the average and the best would all repeat the same number.
  if (totals.size() == 1) return StatisticsChart::tr("последняя игра: %1").arg(Grouped(totals[0]));
  const Summary summary = Summarise(totals);
  // "последняя 21 игра", "последние 12 игр": the word agrees with the number as "игра" does.
  static const CountTexts kLastGames{
      "ui::StatisticsChart", QT_TRANSLATE_N_NOOP("ui::StatisticsChart", "последняя %n игра"),
      QT_TRANSLATE_N_NOOP("ui::StatisticsChart", "последние %n игры"),
      QT_TRANSLATE_N_NOOP("ui::StatisticsChart", "последние %n игр")};
  // One arg call fills all the places together, so inserted text is not itself searched for
  // markers. Games count from 1 for the reader, hence best + 1.
  return StatisticsChart::tr("%1: от %2 до %3, в среднем %4, лучший результат в игре %5")
      .arg(Counted(static_cast<int>(totals.size()), kLastGames), Grouped(summary.lowest),
           Grouped(summary.highest), Grouped(summary.average), QString::number(summary.best + 1));
}

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
  setObjectName("statisticsChart");
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("График результатов"));
  // Gives the chart its "no games" description before the first real totals arrive.
  SetTotals({});
}

void StatisticsChart::SetTotals(std::vector<std::int32_t> totals) {
  totals_ = std::move(totals);
  setAccessibleDescription(ChartDescription(totals_));
  update();
}

QSize StatisticsChart::sizeHint() const { return {330, 170}; }

void StatisticsChart::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  // The frame as four filled strips: a stroked rectangle would straddle pixels at some scales.
  const QColor frame = colours.color(QPalette::Mid);
  painter.fillRect(0, 0, width(), 1, frame);
  painter.fillRect(0, height() - 1, width(), 1, frame);
  painter.fillRect(0, 0, 1, height(), frame);
  painter.fillRect(width() - 1, 0, 1, height(), frame);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Two pixels in, the mark stays clear of the frame and within the margin around the plot.
    focus.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
  painter.setPen(colours.color(QPalette::Text));
  // Returns before Summarise and the division by the number of games, neither of which can take an
  // empty list.
  if (totals_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter, tr("Игр ещё не было"));
    return;
  }

  const Summary summary = Summarise(totals_);
  const int legend_height = fontMetrics().height() + kMargin;
  const QRect plot(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin - legend_height);
  // From the lowest to the highest total, zero always in view.
  const std::int64_t low = std::min<std::int64_t>(0, summary.lowest);
  // At least one above low, so that totals that are all zero do not make y_of divide by zero.
  const std::int64_t high = std::max<std::int64_t>({0, summary.highest, low + 1});
  // Maps high to the plot's top row and low to its bottom one. With high 20000, low 0 and a plot
  // 138 high, 5000 lies 15000 * 137 / 20000 = 102 rows below the top. The product is taken in 64
  // bits.
  auto y_of = [&](std::int64_t value) {
    return plot.top() + static_cast<int>((high - value) * (plot.height() - 1) / (high - low));
  };
  const int count = static_cast<int>(totals_.size());
  // The step from bar to bar, gap included. In a plot 318 wide, 50 games give a step of 6 and bars
  // of 5; 12 games would give 26, held to 20, with bars of 15. At a step of 1 the gap goes and the
  // bar stays one pixel wide.
  const int pitch = std::clamp(plot.width() / count, 1, kWidestBar);
  const int bar = std::max(1, pitch - std::max(1, pitch / 4));
  const int zero = y_of(0);
  const QColor bar_colour = colours.color(QPalette::Dark);
  const QColor best_colour = colours.color(QPalette::Highlight);
  for (int n = 0; n < count; ++n) {
    const int top = y_of(totals_[static_cast<std::size_t>(n)]);
    const int left = plot.left() + n * pitch;
    const QColor& colour = static_cast<std::size_t>(n) == summary.best ? best_colour : bar_colour;
    // Starts from the higher of the two rows, so a negative total hangs down from the zero line.
    // The height is at least 1, so a small total does not vanish.
    painter.fillRect(left, std::min(top, zero), bar, std::max(1, std::abs(top - zero)), colour);
  }
  // Drawn after the bars, so the line runs unbroken across them.
  painter.fillRect(plot.left(), zero, count * pitch, 1, frame);
  // The average across the bars, dashed, in the text's colour.
  const QColor text = colours.color(QPalette::Text);
  const int average = y_of(summary.average);
  for (int x = plot.left(); x < plot.left() + count * pitch; x += 2 * kDash) {
    // The last dash is cut where the bars end: 51 bars at a step of 6 take 306 pixels, the last
    // dash starts at 304 and is 2 wide.
    painter.fillRect(x, average, std::min(kDash, plot.left() + count * pitch - x), 1, text);
  }

  // The legend: what the mark of the best bar and the dashed line stand for.
  const int legend_top = plot.bottom() + kMargin;
  // Rounded down to an even number, so that half of it lies exactly on each side of the middle: an
  // ascent of 11 gives 10.
  const int swatch = fontMetrics().ascent() / 2 * 2;
  // Half the text's height below legend_top, since legend_height also holds a margin: for a font
  // 14 high, 20 / 2 - 3 = 7.
  const int middle = legend_top + legend_height / 2 - kMargin / 2;
  int x = plot.left();
  painter.fillRect(x, middle - swatch / 2, swatch, swatch, best_colour);
  x += swatch + kMargin / 2;
  const QString best =
      tr("лучший: %1 (игра %2)").arg(Grouped(summary.highest), QString::number(summary.best + 1));
  painter.setPen(colours.color(QPalette::WindowText));
  painter.drawText(QRect(x, legend_top, plot.right() - x, legend_height - kMargin),
                   Qt::AlignLeft | Qt::AlignVCenter, best);
  x += fontMetrics().horizontalAdvance(best) + 2 * kMargin;
  for (int dash = 0; dash < 3; ++dash)
    painter.fillRect(x + dash * 2 * kDash, middle, kDash, 1, text);
  // Three dashes with their gaps take 6 * kDash = 24 pixels; the last gap parts the sample from
  // its label.
  x += 6 * kDash;
  painter.drawText(QRect(x, legend_top, plot.right() - x, legend_height - kMargin),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   tr("средний: %1").arg(Grouped(summary.average)));
}

}  // namespace ui
