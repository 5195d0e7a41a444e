// Drawing of the pause cover.
#include "ui/board/pause_cover.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/board.h"
#include "ui/board/board_serif.h"

namespace ui {

namespace {

// From just under the time bar and the score to the bottom: the marks, every card slot, the
// current card and the cards left.
constexpr int kTop = board::ColumnMark(1).top - 4;

}  // namespace

PauseCover::PauseCover(QWidget* parent) : QWidget(parent) {
  setObjectName("pauseCover");
  //: The heading on the cover that hides the board during a pause, also its name for a screen
  //: reader: a heading ("Pause"), where ui::MainWindow's «Пауза» is the state said aloud.
  setAccessibleName(tr("Пауза"));
  setGeometry(0, kTop, board::kWidth, board::kHeight - kTop);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // It takes the focus of a covered column while the pause lasts (see BoardWidget::ShowPause);
  // a screen reader then reads it, and its hint, as what has the focus. Tab never reaches it.
  setFocusPolicy(Qt::ClickFocus);
  hide();
}

void PauseCover::SetColors(const QColor& fill, const QColor& ink) {
  fill_ = fill;
  ink_ = ink;
  update();
}

void PauseCover::SetPlayersPause(bool players) {
  players_pause_ = players;
  setAccessibleDescription(Hint());
  update();
}

QString PauseCover::Hint() const {
  //: Under the cover's heading: the keys P and Pause, or a click on the cover, resume the game.
  return players_pause_ ? tr("Продолжить: P, Pause или щелчок")
                        : tr("Игра продолжится, когда вы вернётесь к окну");
}

void PauseCover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(rect(), fill_);
  // A frame in the lettering's colour, inset, so that the cover reads as a panel of the board.
  QColor frame = ink_;
  frame.setAlpha(90);
  painter.setPen(QPen(frame, 2));
  painter.drawRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 10, 10);

  painter.setFont(BoardSerif(board::kCardsLeftPixels));
  painter.setPen(ink_);
  const QRect upper(0, 0, width(), height() / 2 + 10);
  //: The heading on the cover of a paused board, in large type: keep it short.
  painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, tr("Пауза"));

  QFont small("DejaVu Sans");
  small.setPixelSize(13);
  painter.setFont(small);
  const QRect lower(0, height() / 2 + 22, width(), 30);
  painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, Hint());
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
  event->accept();  // the click is the cover's: nothing beneath it takes it
}

void PauseCover::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

}  // namespace ui
