// The results window.
#include "ui/results_window.h"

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

constexpr int kClientWidth = 324;
constexpr int kClientHeight = 285;

QFont PixelFont(const char* family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

ResultsWindow::ResultsWindow(storage::ResultsFile& results, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      results_(results) {
  setObjectName("resultsWindow");
  setWindowTitle(QString::fromUtf8("Результаты"));
  setFont(PixelFont("MS Sans Serif", 11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName("resultsTable");
  table_->setGeometry(0, 0, kClientWidth, 244);
  table_->setHorizontalHeaderLabels({QString::fromUtf8("Имя"), QString::fromUtf8("Результат")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(true);  // columns stay fitted to the width
  table_->setColumnWidth(0, 161);
  table_->setColumnWidth(1, 161);
  table_->setShowGrid(true);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setFrameShape(QFrame::NoFrame);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  QPalette palette = table_->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  table_->setPalette(palette);

  auto* separator = new QFrame(this);
  separator->setObjectName("separator");
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setGeometry(0, 248, 377, 2);

  clear_ = new QPushButton(QString::fromUtf8("Очистить"), this);
  clear_->setObjectName("clearButton");
  clear_->setFont(PixelFont("Tahoma", 11));
  clear_->setGeometry(6, 256, 75, 25);
  clear_->setAutoDefault(false);
  connect(clear_, &QPushButton::clicked, this, &ResultsWindow::ClearResults);

  ok_ = new QPushButton(QString::fromUtf8("OK"), this);
  ok_->setObjectName("okButton");
  ok_->setFont(PixelFont("Tahoma", 11));
  ok_->setGeometry(244, 256, 75, 25);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // "OK" is the default: Enter closes the window, as Escape does. Emptying the table is never the
  // default; it takes a click, or Tab and a deliberate press.
  ok_->setDefault(true);
  setTabOrder(ok_, clear_);
}

void ResultsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    Centre();
    Reload();
    // As if reached by the keyboard, so that the button shows its focus mark.
    ok_->setFocus(Qt::TabFocusReason);
  }
}

void ResultsWindow::Centre() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(std::max(0, screen.x() + (screen.width() - width()) / 2),
       std::max(0, screen.y() + (screen.height() - height()) / 2));
}

void ResultsWindow::Reload() {
  CatchForDispatch([this] {
    table_->setRowCount(0);
    const std::vector<storage::ResultsFile::Row> rows = results_.ReadAll();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      table_->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(rows[i].name)));
      table_->setItem(i, 1, new QTableWidgetItem(QString::fromUtf8(rows[i].value)));
    }
  });
}

void ResultsWindow::ClearResults() {
  CatchForDispatch([this] {
    table_->setRowCount(0);
    results_.Clear();
  });
}

}  // namespace ui
