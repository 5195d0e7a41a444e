// The column item's focus mark and keys.
#include "ui/board/column_item.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

#include "ui/board/key_presses.h"

namespace ui {

ColumnItem::ColumnItem(int column, KeyPresses& presses, QWidget* parent)
    : QWidget(parent), column_(column), presses_(presses) {
  setObjectName(QString("column%1").arg(column));
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  // Clicks go to the card slots above; one on the bare area would land here and count too.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColumnItem::ShowHint(bool shown, const QColor& outline, const QColor& line) {
  if (shown == hint_shown_ && outline == hint_outline_ && line == hint_line_) return;
  hint_shown_ = shown;
  hint_outline_ = outline;
  hint_line_ = line;
  update();
}

void ColumnItem::paintEvent(QPaintEvent*) {
  if (hint_shown_) {
    // Whole pixels at any scale: filled bands rather than lines, whose edges fall between pixels.
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(5, 5, -5, -5);
    QRegion band = QRegion(outer).subtracted(QRegion(inner));
    painter.setClipRegion(band);
    painter.fillRect(outer, hint_outline_);
    painter.fillRect(outer.adjusted(1, 1, -1, -1), hint_line_);
    painter.fillRect(outer.adjusted(4, 4, -4, -4), hint_outline_);
    painter.setClipping(false);
  }
  // The mark shows once the keyboard has moved the focus or acted on the column, as Qt's own
  // focus marks do; a player of the mouse never sees it.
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
      // The keyboard is in use: the mark shows where the next key puts its card, even if the
      // focus came here without Tab (at the start, or back from a box).
      if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
      }
      if (presses_.IsNewPress(*event)) emit activated();  // a held key places one card, not a run
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace ui
