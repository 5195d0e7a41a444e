// A count with its noun, in the form Russian's rule (board/texts.h) picks.
#include "ui/language/counts.h"

#include <QCoreApplication>

#include "board/texts.h"
#include "ui/language/numbers.h"

namespace ui {

namespace {

// Translated where they were first written, with the board's speech.
const CountTexts kPoints{"ui::SpokenTexts", QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очко"),
                         QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очка"),
                         QT_TRANSLATE_N_NOOP("ui::SpokenTexts", "%n очков")};

}  // namespace

QString Counted(int count, const CountTexts& texts) {
  const board::RussianForm form = board::RussianFormOf(count);
  const char* source = form == board::RussianForm::kOne   ? texts.one
                       : form == board::RussianForm::kFew ? texts.few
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

QString GroupedPoints(int points) {
  // The count's digits are the only ones of its text, with the sign Counted gives them back.
  QString text = CountedPoints(points);
  const QString plain = QString::number(points);
  const qsizetype at = text.indexOf(plain);
  if (at >= 0) text.replace(at, plain.size(), Grouped(points));
  return text;
}

}  // namespace ui
