// A count with its noun, and Russian's rule for which form it takes.
#include "ui/language/counts.h"

#include <QCoreApplication>
#include <cstdlib>

namespace ui {

namespace {

// Which of the three Russian forms a count takes: "1 карта", "2 карты", "5 карт".
enum class RussianForm { kOne, kFew, kMany };
RussianForm FormOf(int count) {
  const int tens = std::abs(count % 100), units = std::abs(count % 10);
  if (tens >= 11 && tens <= 14) return RussianForm::kMany;
  if (units == 1) return RussianForm::kOne;
  if (units >= 2 && units <= 4) return RussianForm::kFew;
  return RussianForm::kMany;
}

// Translated where they were first written, with the board's speech.
const CountTexts kPoints{"ui::SpokenTexts", QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очко"),
                         QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очка"),
                         QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очков")};

}  // namespace

QString Counted(int count, const CountTexts& texts) {
  const RussianForm form = FormOf(count);
  const char* source = form == RussianForm::kOne   ? texts.one
                       : form == RussianForm::kFew ? texts.few
                                                   : texts.many;
  // The plural is that of the number without its sign ("-1 очко", "-2 points"); the toolkit puts
  // only a count of 0 or more for "%n", so a negative one gets its sign back here.
  const int size = count < 0 ? -count : count;
  QString text = QCoreApplication::translate(texts.context, source, nullptr, size);
  if (count < 0)
    text.replace(text.indexOf(QString::number(size)), QString::number(size).size(),
                 QString::number(count));
  return text;
}

QString CountedPoints(int points) { return Counted(points, kPoints); }

}  // namespace ui
