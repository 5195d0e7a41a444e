// A menu item made as a screen reader should meet it.
#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QString;

namespace ui {

// A new item at the end of menu, named name; checkable (and in group, when one is given) before
// it is in the menu, so that a screen reader meets it as a check or radio item from the start.
QAction* AddMenuItem(QMenu& menu, const QString& caption, const QString& name, bool checkable,
                     QActionGroup* group = nullptr);

}  // namespace ui
