// The radio menu items.
#include "ui/menus/radio_items.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/menus/menu_item.h"

namespace ui {

RadioItems::RadioItems(QObject* parent) : QObject(parent), group_(new QActionGroup(this)) {
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

QAction* RadioItems::Add(QMenu* menu, const QString& caption, const QString& name) {
  QAction* item = AddMenuItem(*menu, caption, name, true, group_);
  connect(item, &QAction::triggered, this, [this, item] {
    // Qt moved the mark on the click; it is the receiver's to move.
    Check(checked_);
    emit chosen(item);
  });
  items_.push_back(item);
  return item;
}

void RadioItems::Check(const QAction* item) {
  checked_ = nullptr;
  for (QAction* each : items_) {
    each->setChecked(each == item);
    if (each == item) checked_ = each;
  }
}

}  // namespace ui
