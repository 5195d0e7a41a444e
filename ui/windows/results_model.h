// The rows of the results table for its view: "Имя" and "Результат", in file order or sorted by
// a column. Each cell reads to a screen reader with its column's meaning, so that a row is heard
// as a name and its points. The rows are held as read (storage::ResultsTable), so that a table of
// a million rows opens as quickly as one of ten; sorting orders them in the view alone.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "storage/results_file.h"

namespace ui {

class ResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kNameColumn = 0;
  static constexpr int kPointsColumn = 1;

  explicit ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

  // The rows in file order.
  void SetRows(storage::ResultsTable rows);
  // Orders the rows by a column: the best result first, or the names from A to Я (Latin before
  // Cyrillic, ё beside е, case aside); sorting by the same column again reverses the order.
  // Rows alike keep their file order; a result that is not a number comes after every number.
  void SortBy(int column);
  // The column the rows are sorted by, -1 in file order; and whether its order is reversed.
  int sort_column() const { return sort_column_; }
  bool reversed() const { return reversed_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The row of the file shown as row `row`.
  std::size_t FileRow(int row) const;

  storage::ResultsTable rows_;
  std::vector<std::uint32_t> order_;  // file rows in the order shown; empty: file order
  int sort_column_ = -1;
  bool reversed_ = false;
};

}  // namespace ui
