// The results window.
#include "ui/results_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

#include "ui/spoken_texts.h"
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

void ResultsModel::SetRows(storage::ResultsTable rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const storage::ResultsFile::Row row = rows_[static_cast<std::size_t>(index.row())];
  // Made when asked for: a view asks only for the rows in sight.
  const QString text = QString::fromUtf8(index.column() == 0 ? row.name : row.value);
  switch (role) {
    case Qt::DisplayRole:
      return text;
    case Qt::AccessibleTextRole: {
      if (index.column() == 0) return text;
      bool number = false;
      const int points = text.toInt(&number);
      return number ? Counted(points, "очко", "очка", "очков") : text;
    }
    default:
      return {};
  }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? QString::fromUtf8("Имя") : QString::fromUtf8("Результат");
}

ResultsWindow::ResultsWindow(storage::ResultsFile& results, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      results_(results) {
  setObjectName("resultsWindow");
  setWindowTitle(QString::fromUtf8("Результаты"));
  setFont(PixelFont("MS Sans Serif", 11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  model_ = new ResultsModel(this);
  table_ = new QTableView(this);
  table_->setObjectName("resultsTable");
  table_->setAccessibleName(QString::fromUtf8("Результаты"));
  table_->setModel(model_);
  table_->setGeometry(0, 0, kClientWidth, 244);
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
  // Reached by Tab after "OK"; the arrows move over whole rows, one at a time, and nothing the
  // keys do there changes the table.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  table_->setFocusPolicy(Qt::StrongFocus);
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
  setTabOrder(ok_, table_);
  setTabOrder(table_, clear_);
}

void ResultsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    CentreOnScreen(*this);
    Reload();
    // As if reached by the keyboard, so that the button shows its focus mark.
    ok_->setFocus(Qt::TabFocusReason);
  }
}

void ResultsWindow::Reload() {
  CatchForDispatch([this] {
    model_->SetRows({});
    model_->SetRows(results_.ReadTable());
    // The first row is where the keyboard starts in the table; nothing shows selected until
    // the arrows move.
    if (model_->rowCount() > 0) {
      table_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    }
  });
}

void ResultsWindow::ClearResults() {
  CatchForDispatch([this] {
    model_->SetRows({});
    results_.Clear();
  });
}

}  // namespace ui
