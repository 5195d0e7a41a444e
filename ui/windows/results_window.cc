// The results window.
#include "ui/windows/results_window.h"

#include <algorithm>
#include <utility>

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QShowEvent>

#include "ui/frame/vimbo_application.h"
#include "ui/frame/window_placement.h"
#include "ui/speech/announcer.h"
#include "ui/windows/read_only_rows.h"
#include "ui/windows/results_table.h"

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

ResultsWindow::ResultsWindow(storage::ResultsFile& results, QWidget* parent, Dialogs* dialogs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      results_(results),
      dialogs_(dialogs) {
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>();
    dialogs_ = own_dialogs_.get();
  }
  setObjectName("resultsWindow");
  setWindowTitle(tr("Результаты"));
  setFont(PixelFont("MS Sans Serif", 11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  model_ = new ResultsModel(this);
  table_ = new ResultsTable(this);
  table_->setObjectName("resultsTable");
  table_->setAccessibleName(tr("Результаты"));
  table_->setModel(model_);
  table_->setGeometry(0, 0, kClientWidth, 244);
  MakeReadOnlyRows(*table_);
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setSectionsClickable(true);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &ResultsWindow::SortBy);
  connect(table_, &ResultsTable::sortRequested, this, &ResultsWindow::SortBy);
  table_->horizontalHeader()->setStretchLastSection(true);  // columns stay fitted to the width
  table_->setColumnWidth(0, 161);
  table_->setColumnWidth(1, 161);
  table_->setShowGrid(true);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setFrameShape(QFrame::NoFrame);
  // Reached by Tab after "OK"; the arrows move over whole rows, one at a time, and nothing the
  // keys do there changes the file (MakeReadOnlyRows above).
  QPalette palette = table_->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  table_->setPalette(palette);

  auto* separator = new QFrame(this);
  separator->setObjectName("separator");
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setGeometry(0, 248, 377, 2);

  clear_ = new QPushButton(tr("Очистить"), this);
  clear_->setObjectName("clearButton");
  clear_->setFont(PixelFont("Tahoma", 11));
  clear_->setGeometry(6, 256, 75, 25);
  clear_->setAutoDefault(false);
  connect(clear_, &QPushButton::clicked, this, &ResultsWindow::ClearResults);

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("okButton");
  ok_->setFont(PixelFont("Tahoma", 11));
  ok_->setGeometry(244, 256, 75, 25);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // "OK" is the default: Enter closes the window, as Escape does. Emptying the table is never the
  // default; it takes a click, or Tab and a deliberate press.
  ok_->setDefault(true);
  announcer_ = new Announcer(this);
  setTabOrder(ok_, table_);
  setTabOrder(table_, clear_);
}

void ResultsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    CentreOnScreen(*this, size());
    Reload();
    // As if reached by the keyboard, so that the button shows its focus mark.
    ok_->setFocus(Qt::TabFocusReason);
  }
}

void ResultsWindow::Reload() {
  CatchForDispatch([this] {
    model_->SetRows({});
    model_->SetRows(results_.ReadTable());
    table_->horizontalHeader()->setSortIndicatorShown(false);
    // The first row is where the keyboard starts in the table, or the result just entered;
    // nothing shows selected until the arrows move.
    const int rows = model_->rowCount();
    if (rows > 0) {
      table_->selectionModel()->setCurrentIndex(
          model_->index(std::exchange(start_at_newest_, false) ? rows - 1 : 0, 0),
          QItemSelectionModel::NoUpdate);
    }
  });
}

QString ResultsWindow::SortedByText(const QString& title, bool ascending) {
  //: Said by the screen reader as the rows are sorted: %1 is the column's title, %2 the way
  //: the rows now run ("по возрастанию" or "по убыванию").
  return tr("По столбцу «%1», %2").arg(title, ascending ? tr("по возрастанию") : tr("по убыванию"));
}

void ResultsWindow::SortBy(int column) {
  model_->SortBy(column);
  if (model_->sort_column() != column) return;
  // The indicator points the way the values grow: names A to Я, results down from the best.
  const bool ascending = (column == ResultsModel::kNameColumn) != model_->reversed();
  ShowSortedBy(*table_, *announcer_, column, ascending);
}

void ResultsWindow::ShowSortedBy(QTableView& table, Announcer& announcer, int column,
                                 bool ascending) {
  QHeaderView* header = table.horizontalHeader();
  header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
  announcer.Announce(SortedByText(
      table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), ascending));
  if (table.model()->rowCount() > 0) {
    table.selectionModel()->setCurrentIndex(table.model()->index(0, column),
                                            QItemSelectionModel::NoUpdate);
    table.scrollToTop();
    TellCurrentCell(table);
  }
}

void ResultsWindow::ClearResults() {
  if (!dialogs_->Confirm(this,
                         tr("Очистить таблицу результатов? Все имена и очки будут удалены, и "
                            "вернуть их будет нельзя."),
                         tr("Очистить"))) {
    return;
  }
  CatchForDispatch([this] {
    model_->SetRows({});
    results_.Clear();
  });
}

}  // namespace ui
