// Accessible interfaces and texts of the board.
#include "ui/board_accessibility.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>

#include "board/board.h"
#include "ui/picture_element.h"
#include "ui/text_element.h"
#include "ui/time_bar.h"

namespace ui {

namespace {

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

// The time bar: named for what it shows, with the time left as its value, in step with the clock
// ("2:58"; as a number, the seconds left). It sends no value events: a screen reader would read
// the bar out every few seconds over the moves, and the time is told when it runs short.
class AccessibleTimeBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleTimeBar(TimeBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value || kind == QAccessible::Description) {
      return Bar()->time_left_text();
    }
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return Bar()->seconds_left(); }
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

QString Counted(int count, const char* one, const char* few, const char* many) {
  const int tens = std::abs(count % 100), units = std::abs(count % 10);
  const char* word = (tens >= 11 && tens <= 14)   ? many
                     : units == 1                 ? one
                     : (units >= 2 && units <= 4) ? few
                                                  : many;
  return QString::number(count) + " " + QString::fromUtf8(word);
}

QString ColumnText(int column, const engine::ColumnState& state) {
  QString text = QString::fromUtf8("Столбец %1: ").arg(column);
  // A locked column's cards still count at the end of the level, so their number is told.
  if (state.locked) {
    return text + QString::fromUtf8("закрыт, перебор, ") +
           Counted(state.cards, "карта", "карты", "карт");
  }
  if (state.cards == 0 && state.points == 0) return text + QString::fromUtf8("пусто");
  text += Counted(state.points, "очко", "очка", "очков");
  // An ace counted as 11 falls back to 1 rather than bust: the same total plays differently.
  if (state.aces_as_eleven > 0) text += QString::fromUtf8(", туз за 11");
  // A joker in an empty column makes 21 of no cards, for the moment before it is emptied.
  if (state.cards == 0) return text;
  return text + ", " + Counted(state.cards, "карта", "карты", "карт");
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

void ColumnItem::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!event->isAutoRepeat()) emit activated();  // a held key places one card, not a run
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void InstallBoardAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&BoardFactory);
}

}  // namespace ui
