// A count with its noun, in the player's language: Russian's three plural forms, or the forms
// of the language the game is translated into. The board's speech and the secondary windows
// write their counts with it.
#pragma once

#include <QString>

namespace ui {

// A count's text in each Russian form, "%n" standing for the count ("%n карта", "%n карты",
// "%n карт"), each marked with QT_TRANSLATE_N_NOOP(context, ...) for the translation tools.
// Russian's rule picks the form; a language with other plurals gives its own forms of each.
struct CountTexts {
  const char* context;
  const char* one;
  const char* few;
  const char* many;
};
// The count in the player's language: "1 карта", "2 cards", "-1 очко".
QString Counted(int count, const CountTexts& texts);
// "1 очко", "2 очка", "5 очков" of a column or a result, in the player's language.
QString CountedPoints(int points);
// The same with the thousands set apart as Grouped sets them: "19 891 очко", "1 250 points".
QString GroupedPoints(int points);

}  // namespace ui
