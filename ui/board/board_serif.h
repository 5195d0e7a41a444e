// The board's lettering: bold "Times New Roman", as the board was drawn for, in the family the
// system's fontconfig puts in its place. That family is read once from fontconfig's substitution
// rules, where Qt would rank every installed font for it: a good part of the program's start-up.
#pragma once

#include <QFont>
#include <QString>

typedef struct _FcConfig FcConfig;

namespace ui {

// The board's bold serif with characters of the given height in pixels.
QFont BoardSerif(int pixel_height);

// The installed family fontconfig ranks first for a roman font of `family`, as Qt asks for it
// when no installed family has that name: the first family that config's rules bind strongly to
// the request and that an installed font bears as its own name (spelt as the font spells it).
// Empty when the rules leave the choice to a finer ranking of the fonts (nothing strong is
// installed before a weak binding, the rules ask for a file, format, foundry or character set,
// the name is a second name of some font, or two fonts spell it differently): Qt must then be
// asked for `family` itself. A null config is fontconfig's current one.
QString FontconfigSubstitute(const QString& family, FcConfig* config = nullptr);

}  // namespace ui
