// The review of a finished game: at the top how many of its moves were the advisor's and the
// points all the others cost in expectation, then a row for each move that cost points: its
// number, level and card, the column it went to, the advisor's, and the points lost. A click on a
// column's title, or Space in the table, sorts the rows by it; each row reads to a screen reader
// cell by cell, each cell with its meaning.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "engine/advice.h"

class QLabel;
class QPushButton;

namespace ui {

class Announcer;

class ResultsTable;

class ReviewModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kMove, kLevel, kCard, kPlaced, kAdvised, kLost, kColumns };

  explicit ReviewModel(QObject* parent) : QAbstractTableModel(parent) {}

  // The rows in the order played.
  void SetRows(std::vector<engine::CostlyMove> rows);
  // By a column: the points lost from the most, any other from the least; the same column
  // again reverses the order. Rows alike keep the order played.
  void SortBy(int column);
  int sort_column() const { return sort_column_; }
  bool reversed() const { return reversed_; }
  const engine::CostlyMove& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<engine::CostlyMove> rows_;
  int sort_column_ = -1;
  bool reversed_ = false;
};

class ReviewWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ReviewWindow(QWidget* parent);

  // Shows the review from the next showing on.
  void Show(const engine::GameReview& review);

  QLabel* summary() const { return summary_; }
  ResultsTable* table() const { return table_; }
  ReviewModel& model() const { return *model_; }

 public slots:
  void SortBy(int column);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* summary_ = nullptr;
  ReviewModel* model_ = nullptr;
  ResultsTable* table_ = nullptr;
  QPushButton* ok_ = nullptr;
  Announcer* announcer_ = nullptr;
};

// "Совпало с советником: 40 из 52 ходов. Ожидаемая потеря: 1 250 очков." of a review.
QString ReviewSummary(const engine::GameReview& review);

}  // namespace ui
