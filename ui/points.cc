// The results window.
#include "ui/points.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "ui/vimbo_application.h"

namespace ui {

namespace {

// The window is laid out in fixed pixels: the table takes the top 244, the line lies at 248 and
// the buttons run from 256 to 281, which leaves 4 below them.
constexpr int kClientWidth = 324;
constexpr int kClientHeight = 285;

// Sized in pixels, not points, so that the text keeps to the fixed layout whatever the screen's
// DPI.
QFont PixelFont(const char* family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

// Builds the widgets only. The rows are read at each show, so the table is empty until then.
TForm2::TForm2(storage::ResultsFile& results, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      results_(results) {
  setObjectName("Form2");
  setWindowTitle(QString::fromUtf8("Результаты"));
  setFont(PixelFont("MS Sans Serif", 11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  list_ = new QTableWidget(0, 2, this);
  list_->setObjectName("ValueListEditor1");
  list_->setGeometry(0, 0, kClientWidth, 244);
  list_->setHorizontalHeaderLabels({QString::fromUtf8("Имя"), QString::fromUtf8("Результат")});
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(18);
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  list_->horizontalHeader()->setStretchLastSection(true);  // columns stay fitted to the width
  // The stretched last column takes what this one leaves: 324 - 161 = 163 pixels, less where the
  // scroll bar needs room.
  list_->setColumnWidth(0, 161);
  list_->setColumnWidth(1, 161);
  list_->setShowGrid(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // The table is only for reading, so Tab goes between the two buttons alone.
  list_->setFocusPolicy(Qt::NoFocus);
  QPalette palette = list_->palette();
  // The table's background takes the button colour in place of its usual one for lists.
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  list_->setPalette(palette);

  bevel_ = new QFrame(this);
  bevel_->setObjectName("Bevel1");
  bevel_->setFrameShape(QFrame::HLine);
  bevel_->setFrameShadow(QFrame::Sunken);
  bevel_->setGeometry(0, 248, 377, 2);

  clear_ = new QPushButton(QString::fromUtf8("Очистить"), this);
  clear_->setObjectName("Button2");
  clear_->setFont(PixelFont("Tahoma", 11));
  clear_->setGeometry(6, 256, 75, 25);
  // A dialog's buttons are auto-default unless told otherwise. With this one left out, Enter
  // presses OK even while the focus is here, and does not wipe the results.
  clear_->setAutoDefault(false);
  connect(clear_, &QPushButton::clicked, this, &TForm2::Button2Click);

  ok_ = new QPushButton(QString::fromUtf8("OK"), this);
  ok_->setObjectName("Button1");
  ok_->setFont(PixelFont("Tahoma", 11));
  ok_->setGeometry(244, 256, 75, 25);
  connect(ok_, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimized window is restored: the
  // window then keeps its place and its rows.
  if (!event->spontaneous()) {
    Centre();
    FormShow();
  }
}

void TForm2::Centre() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // On a 1920 x 1080 screen at the origin this gives 798, 397. The lower bound of 0 keeps the
  // title bar's corner in reach on a screen smaller than the window.
  move(std::max(0, screen.x() + (screen.width() - width()) / 2),
       std::max(0, screen.y() + (screen.height() - height()) / 2));
}

void TForm2::FormShow() {
  CatchForDispatch([this] {
    // Emptied before the read, so that a read that throws leaves no rows of an earlier show.
    list_->setRowCount(0);
    const std::vector<storage::ResultsFile::Row> rows = results_.ReadAll();
    // The rows must exist before setItem, which ignores a cell out of range. The table owns the
    // items it takes.
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      list_->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(rows[i].name)));
      list_->setItem(i, 1, new QTableWidgetItem(QString::fromUtf8(rows[i].value)));
    }
  });
}

void TForm2::Button1Click() { accept(); }

void TForm2::Button2Click() {
  CatchForDispatch([this] {
    // Only the view; the stored results go with the next call. Should that throw, the next show
    // lists whatever is still stored.
    list_->setRowCount(0);
    results_.Clear();
  });
}

}  // namespace ui
