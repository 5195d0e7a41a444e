// What a screen reader finds on the board: a name for each element that carries its value,
// the columns as items that place the current card, the time bar as the clock, and the 20 card
// slots, the marks and the background left out (the columns speak for them).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ui {

// The interface of a board element (a column, the time bar, a text or a picture element), or
// null for any other object; for the program's accessibility factory.
QAccessibleInterface* BoardElementInterface(const QString& class_name, QObject* object);

}  // namespace ui
