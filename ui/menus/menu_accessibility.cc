// The accessible interface of checkable menu items.
#include "ui/menus/menu_accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "ui/speech/spoken_texts.h"

namespace ui {

namespace {

QMenu* MenuOf(const QAction* action) {
  for (QObject* each : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(each)) return menu;
  }
  return nullptr;
}

// A checkable item of a menu, as a menu item: screen readers give up on any other role there.
class AccessibleCheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit AccessibleCheckItem(QAction* action) : action_(action) {}

  bool isValid() const override { return !action_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QMenu* menu = Menu();
    return menu != nullptr ? menu->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menu());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }

  QString text(QAccessible::Text kind) const override {
    if (action_.isNull()) return {};
    switch (kind) {
      case QAccessible::Name:
        return ShownCaption(action_->text()) + (action_->isChecked() ? QString() : OffText());
      case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QMenu* menu = Menu();
    if (menu == nullptr) return {};
    const QRect box = menu->actionGeometry(action_);
    return QRect(menu->mapToGlobal(box.topLeft()), box.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    QMenu* menu = Menu();
    if (action_.isNull() || menu == nullptr) {
      state.invalid = true;
      return state;
    }
    state.checkable = true;
    state.checked = action_->isChecked();
    state.disabled = !action_->isEnabled();
    state.focusable = action_->isEnabled();
    state.focused = menu->activeAction() == action_;
    state.invisible = !action_->isVisible() || !menu->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && !action_.isNull() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || action_.isNull() || action_->shortcut().isEmpty()) return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  QMenu* Menu() const { return action_.isNull() ? nullptr : MenuOf(action_); }
  // One of a set is chosen or not; a check item is on or off.
  QString OffText() const {
    const QActionGroup* group = action_->actionGroup();
    if (group != nullptr && group->isExclusive()) {
      //: Added by the screen reader after a choice of a set that is not the chosen one
      //: ("Slow, not selected"): starts with its comma.
      return QCoreApplication::translate("ui::AccessibleCheckItem", ", не выбрано");
    }
    //: Added after an on/off item that is off ("Sound, off"): starts with its comma.
    return QCoreApplication::translate("ui::AccessibleCheckItem", ", выключено");
  }

  QPointer<QAction> action_;
};

}  // namespace

QAccessibleInterface* CheckableMenuItemInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QAction")) return nullptr;
  auto* action = qobject_cast<QAction*>(object);
  // An item not yet in a menu is asked again once it is in one.
  if (action == nullptr || !action->isCheckable()) return nullptr;
  return MenuOf(action) != nullptr ? new AccessibleCheckItem(action) : nullptr;
}

}  // namespace ui
