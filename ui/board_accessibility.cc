// Accessible interfaces and texts of the board.
#include "ui/board_accessibility.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "board/board.h"
#include "ui/picture_element.h"
#include "ui/text_element.h"
#include "ui/time_bar.h"

namespace ui {

namespace {

// The Russian plural of a count: 1 карта, 2 карты, 5 карт.
QString Counted(int count, const char* one, const char* few, const char* many) {
  const int tens = count % 100, units = count % 10;
  const char* word = (tens >= 11 && tens <= 14)   ? many
                     : units == 1                 ? one
                     : (units >= 2 && units <= 4) ? few
                                                  : many;
  return QString::number(count) + " " + QString::fromUtf8(word);
}

// A board element read as plain text (its accessible name), or left out of the tree.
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

// The time bar: the seconds of the level gone, 0 .. 180.
class AccessibleTimeBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleTimeBar(TimeBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Bar()->progress(); }
  void setCurrentValue(const QVariant&) override {}  // read only
  QVariant maximumValue() const override { return Bar()->max_value(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const TimeBar* Bar() const { return static_cast<const TimeBar*>(widget()); }
};

QAccessibleInterface* BoardFactory(const QString& class_name, QObject* object) {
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

}  // namespace

QString CurrentCardText(int kind) {
  static const char* const kRanks[] = {"двойка",   "тройка",  "четвёрка",  "пятёрка",
                                       "шестёрка", "семёрка", "восьмёрка", "девятка",
                                       "десятка",  "валет",   "дама",      "король"};
  QString text = QString::fromUtf8("Карта: ");
  if (kind >= board::kFirstCardKind && kind <= 13) {
    const int points = kind <= 10 ? kind : 10;
    return text + QString::fromUtf8(kRanks[kind - board::kFirstCardKind]) + ", " +
           QString::number(points);
  }
  if (kind == 14) return text + QString::fromUtf8("туз, 1 или 11");
  if (kind == board::kJokerKind) return text + QString::fromUtf8("джокер");
  return text + QString::fromUtf8("нет");
}

QString ColumnText(int column, int points, int cards, bool locked) {
  QString text = QString::fromUtf8("Столбец %1: ").arg(column);
  if (locked) return text + QString::fromUtf8("закрыт, перебор");
  if (cards == 0) return text + QString::fromUtf8("пусто");
  return text + Counted(points, "очко", "очка", "очков") + ", " +
         Counted(cards, "карта", "карты", "карт");
}

ColumnItem::ColumnItem(int column, QWidget* parent) : QWidget(parent), column_(column) {
  setObjectName(QString("column%1").arg(column));
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  // Clicks go to the card slots above; one on the bare area would land here and count too.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColumnItem::paintEvent(QPaintEvent*) {
  // The mark shows once the keyboard has moved the focus, as Qt's own focus marks do; a player
  // of the mouse never sees it.
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainter painter(this);
  // A dashed frame in both light and dark, so that it shows on any skin.
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void InstallBoardAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&BoardFactory);
}

}  // namespace ui
