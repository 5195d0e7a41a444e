// The accessible interfaces of the board's elements.
#include "ui/board/board_accessibility.h"

#include <QAccessibleWidget>

#include "board/board.h"
#include "ui/board/column_item.h"
#include "ui/board/picture_element.h"
#include "ui/board/text_element.h"
#include "ui/board/time_bar.h"

namespace ui {

namespace {

// A board element read by its accessible name in the role given, or left out of the tree.
class AccessibleElement : public QAccessibleWidget {
 public:
  AccessibleElement(QWidget* widget, QAccessible::Role role, bool hidden)
      : QAccessibleWidget(widget, role), hidden_(hidden) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (hidden_) state.invisible = true;
    return state;
  }

 private:
  bool hidden_;
};

// A column: a button whose press places the current card.
class AccessibleColumn : public QAccessibleWidget {
 public:
  explicit AccessibleColumn(ColumnItem* column) : QAccessibleWidget(column, QAccessible::Button) {}
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit static_cast<ColumnItem*>(widget())->activated();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

// The time bar: named for what it shows, with the clock as its value, in step with it ("2:58";
// as a number, the seconds left of the level's, or played of a level without a limit, which the
// full bar shows). It sends no value events: a screen reader would read the bar out every few
// seconds over the moves, and the time is told when it runs short.
class AccessibleTimeBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleTimeBar(TimeBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value || kind == QAccessible::Description) {
      return Bar()->clock_text();
    }
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return Bar()->clock_seconds(); }
  void setCurrentValue(const QVariant&) override {}  // read only
  QVariant maximumValue() const override {
    return Bar()->level_time() != storage::kNoTimeLimit ? Bar()->level_time()
                                                        : Bar()->clock_seconds();
  }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const TimeBar* Bar() const { return static_cast<const TimeBar*>(widget()); }
};

}  // namespace

QAccessibleInterface* BoardElementInterface(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (class_name == QLatin1String("ui::ColumnItem")) {
    return new AccessibleColumn(static_cast<ColumnItem*>(widget));
  }
  if (class_name == QLatin1String("ui::TimeBar")) {
    return new AccessibleTimeBar(static_cast<TimeBar*>(widget));
  }
  if (class_name == QLatin1String("ui::TextElement")) {
    return new AccessibleElement(widget, QAccessible::StaticText, false);
  }
  if (class_name == QLatin1String("ui::PictureElement")) {
    const bool current_card = widget->objectName() == QLatin1String(board::kCurrentCard);
    return new AccessibleElement(widget, QAccessible::StaticText, !current_card);
  }
  return nullptr;
}

}  // namespace ui
