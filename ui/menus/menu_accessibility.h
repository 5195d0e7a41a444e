// What a screen reader finds in the menus: a check item or a radio item reads its state both
// ways. Qt gives such an item the state "checked" only when it is checked and never tells that
// it can be, so that an unchecked one sounds like a plain command; its name then says it is off.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ui {

// The interface of a checkable menu item (a QAction in a menu), or null for any other object;
// for the program's accessibility factory.
QAccessibleInterface* CheckableMenuItemInterface(const QString& class_name, QObject* object);

}  // namespace ui
