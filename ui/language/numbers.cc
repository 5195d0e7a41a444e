// How the player's language writes a number, a date and time, and a duration.
#include "ui/language/numbers.h"

#include <QCoreApplication>
#include <QDateTime>

namespace ui {

// The texts are translated as the statistics' chart's and window's, which wrote them first.

QString Grouped(std::int64_t number) {
  // The magnitude unsigned, so that the lowest number has one too.
  const std::uint64_t magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  const QString digits = QString::number(magnitude);
  const QString separator = QCoreApplication::translate(
      "ui::StatisticsChart", "\u00a0", "what sets a number's thousands apart: 24 550");
  QString text;
  for (qsizetype n = 0; n < digits.size(); ++n) {
    if (n > 0 && (digits.size() - n) % 3 == 0) text += separator;
    text += digits[n];
  }
  return number < 0 ? "-" + text : text;
}

QString WhenText(std::int64_t when) {
  return QDateTime::fromSecsSinceEpoch(when).toLocalTime().toString(QCoreApplication::translate(
      "ui::StatisticsWindow", "dd.MM.yyyy, HH:mm", "the format of a date and time"));
}

QString Duration(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  auto two = [](std::int64_t n) { return QString::number(n).rightJustified(2, '0'); };
  if (hours > 0) {
    return QCoreApplication::translate("ui::StatisticsWindow", "%1 ч %2 мин %3 с")
        .arg(Grouped(hours), two(minutes), two(rest));
  }
  if (minutes > 0) {
    return QCoreApplication::translate("ui::StatisticsWindow", "%1 мин %2 с")
        .arg(QString::number(minutes), two(rest));
  }
  return QCoreApplication::translate("ui::StatisticsWindow", "%1 с").arg(rest);
}

}  // namespace ui
