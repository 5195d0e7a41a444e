// The review window and its rows.
#include "ui/windows/review_window.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/board.h"
#include "ui/frame/window_placement.h"
#include "ui/language/counts.h"
#include "ui/language/numbers.h"
#include "ui/speech/announcer.h"
#include "ui/windows/read_only_rows.h"
#include "ui/windows/results_table.h"
#include "ui/windows/results_window.h"

namespace ui {

namespace {

// Presents how a finished game compared with the advisor: a sentence of totals above a table of
// the costly moves. ReviewWindow::Show hands a review to the label and to ReviewModel, which keeps
// its own rows and turns them into text, once for the eye and once for a screen reader. Header
// clicks and the table's sort requests meet in ReviewWindow::SortBy, which has the model reorder
// its rows and then has the header and the announcer reflect the result. Show fills the window
// without opening it; placing and focus wait for showEvent.
const CountTexts kMoves{"ui::ReviewWindow", QT_TRANSLATE_N_NOOP("ui::ReviewWindow", "%n хода"),
                        QT_TRANSLATE_N_NOOP("ui::ReviewWindow", "%n ходов"),
                        QT_TRANSLATE_N_NOOP("ui::ReviewWindow", "%n ходов")};

// To the nearest whole point, halves away from zero: 12.5 gives 13.
int Rounded(double points) { return static_cast<int>(std::lround(points)); }

// A card as the table shows it: its number, or the first letter of its name.
QString CardName(int kind) {
  // Indexed by kind - kJackKind, so the order here must follow the order of the kinds from jack to
  // joker.
  static const char* const kFaces[] = {
      QT_TRANSLATE_NOOP("ui::ReviewWindow", "валет"), QT_TRANSLATE_NOOP("ui::ReviewWindow", "дама"),
      QT_TRANSLATE_NOOP("ui::ReviewWindow", "король"), QT_TRANSLATE_NOOP("ui::ReviewWindow", "туз"),
      QT_TRANSLATE_NOOP("ui::ReviewWindow", "джокер")};
  if (kind >= board::kFirstCardKind && kind <= 10) return QString::number(kind);
  if (kind >= board::kJackKind && kind <= board::kJokerKind) {
    return ReviewWindow::tr(kFaces[kind - board::kJackKind]);
  }
  // A kind outside both ranges gives an empty name rather than an index past kFaces.
  return {};
}

}  // namespace

// The total is rounded by itself, not added up from the rounded rows, so the two can differ by a
// little.
QString ReviewSummary(const engine::GameReview& review) {
  // "из" takes the genitive: "из 1 хода", "из 5 ходов".
  return ReviewWindow::tr("Совпало с советником: %1 из %2. Ожидаемая потеря: %3.")
      .arg(review.matched)
      .arg(Counted(review.moves, kMoves))
      .arg(GroupedPoints(Rounded(review.total_lost)));
}

// Forgetting the sort column matters: otherwise the first click on the column last sorted by would
// reverse the new rows instead of sorting them.
void ReviewModel::SetRows(std::vector<engine::CostlyMove> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  sort_column_ = -1;
  reversed_ = false;
  endResetModel();
}

// Rows move inside a model reset, which makes attached views drop their current cell and
// selection. A column out of range changes nothing.
void ReviewModel::SortBy(int column) {
  if (column < 0 || column >= kColumns) return;
  beginResetModel();
  if (column == sort_column_) {
    std::reverse(rows_.begin(), rows_.end());
    reversed_ = !reversed_;
  } else {
    auto key = [column](const engine::CostlyMove& move) -> double {
      switch (column) {
        case kLevel:
          return move.level;
        case kCard:
          return move.kind;
        case kPlaced:
          return move.column;
        case kAdvised:
          return move.advised;
        case kLost:
          // Negated so that one ascending comparison serves every column: a loss of 120 becomes
          // -120 and comes before -40.
          return -move.lost;  // the costliest first
        default:
          return move.number;
      }
    };
    // Equal keys fall back to the move number, so the result does not depend on the sort before
    // it: sorting by card after sorting by loss leaves equal cards in the order played. Losses
    // compare unrounded, so 12.4 stands above 11.6 though both show as 12.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
      return key(a) != key(b) ? key(a) < key(b) : a.number < b.number;
    });
    sort_column_ = column;
    reversed_ = false;
  }
  endResetModel();
}

int ReviewModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has no rows; the same holds for columns.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

// Each cell has two texts: the bare value for display and, for a screen reader, the value with its
// meaning, since a row is heard without its headers. Other roles, apart from alignment, get
// nothing.
QVariant ReviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const engine::CostlyMove& move = row(index.row());
  if (role == Qt::TextAlignmentRole) {
    return index.column() == kCard ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const bool spoken = role == Qt::AccessibleTextRole;
  switch (index.column()) {
    case kMove:
      return spoken ? tr("Ход %1").arg(move.number) : QString::number(move.number);
    case kLevel:
      return spoken ? tr("уровень %1").arg(move.level) : QString::number(move.level);
    case kCard:
      return spoken ? tr("карта: %1").arg(CardName(move.kind)) : CardName(move.kind);
    case kPlaced:
      return spoken ? tr("положена в столбец %1").arg(move.column) : QString::number(move.column);
    case kAdvised:
      return spoken ? tr("совет: столбец %1").arg(move.advised) : QString::number(move.advised);
    case kLost:
      return spoken ? tr("потеря: %1").arg(CountedPoints(Rounded(move.lost)))
                    : Grouped(Rounded(move.lost));
    default:
      return {};
  }
}

QVariant ReviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Rows get no titles; the base class would number them by position, which after a sort would not
  // match the move numbers.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kMove:
      return tr("Ход");
    case kLevel:
      return tr("Уровень");
    case kCard:
      return tr("Карта");
    case kPlaced:
      return tr("Столбец");
    case kAdvised:
      return tr("Совет");
    case kLost:
      return tr("Потеря");
    default:
      return {};
  }
}

// The widgets belong to the window through Qt's parent ownership, so the raw pointers need no
// deleting. The table gets its model here, empty, and Show later changes just the rows.
ReviewWindow::ReviewWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("reviewWindow");
  setWindowTitle(tr("Разбор игры"));
  setModal(true);

  summary_ = new QLabel(this);
  summary_->setObjectName("reviewSummary");
  summary_->setWordWrap(true);
  model_ = new ReviewModel(this);
  table_ = new ResultsTable(this);
  table_->setObjectName("reviewTable");
  table_->setAccessibleName(tr("Ходы, стоившие очков"));
  table_->setModel(model_);
  MakeReadOnlyRows(*table_);
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Mouse and keyboard sorting share one slot, so both reverse on a repeat and both are announced.
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &ReviewWindow::SortBy);
  connect(table_, &ResultsTable::sortRequested, this, &ReviewWindow::SortBy);
  table_->setMinimumSize(380, 260);

  announcer_ = new Announcer(this);
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("okButton");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(table_, 1);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  setTabOrder(ok_, table_);
}

// The rows are copied into the model, so sorting them leaves the caller's review as it was.
void ReviewWindow::Show(const engine::GameReview& review) {
  summary_->setText(ReviewSummary(review));
  // The summary is what a screen reader hears first, as the window's description.
  setAccessibleDescription(summary_->text());
  model_->SetRows(review.costly);
  // The new rows are not sorted by a column yet, so an arrow left from an earlier sort would
  // mislead.
  table_->horizontalHeader()->setSortIndicatorShown(false);
  table_->resizeColumnsToContents();
  if (model_->rowCount() > 0) {
    // The reset left no current cell. This gives the arrow keys a place to start, and NoUpdate
    // keeps the row from being selected.
    table_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

void ReviewWindow::SortBy(int column) {
  model_->SortBy(column);
  // The model ignores a column past its last and keeps its old sort, so there is nothing new to
  // show or announce.
  if (model_->sort_column() != column) return;
  // The indicator points the way the values grow; the points lost are sorted from the most.
  const bool ascending = (column != ReviewModel::kLost) != model_->reversed();
  ResultsWindow::ShowSortedBy(*table_, *announcer_, column, ascending);
}

void ReviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, for instance on restoring a minimised window;
  // then the window stays where the player put it and the focus does not move.
  if (!event->spontaneous()) {
    CentreOnScreen(*this, sizeHint());
    ok_->setFocus(Qt::TabFocusReason);
  }
}

}  // namespace ui
