// A menu item made as a screen reader should meet it.
#include "ui/menus/menu_item.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace ui {

QAction* AddMenuItem(QMenu& menu, const QString& caption, const QString& name, bool checkable,
                     QActionGroup* group) {
  auto* item = new QAction(caption, &menu);
  item->setObjectName(name);
  item->setCheckable(checkable);
  if (group != nullptr) group->addAction(item);
  menu.addAction(item);
  return item;
}

}  // namespace ui
