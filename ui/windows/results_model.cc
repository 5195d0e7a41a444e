// The rows of the results table, and their order.
#include "ui/windows/results_model.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "ui/language/counts.h"

namespace ui {

namespace {

// A result as a number for sorting; one that is not a number sorts below every number.
std::int64_t Points(const std::string& value) {
  std::int64_t points = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, points);
  if (error != std::errc() || stop != end || value.empty()) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return points;
}

}  // namespace

void ResultsModel::SetRows(storage::ResultsTable rows) {
  beginResetModel();
  rows_ = std::move(rows);
  order_.clear();
  sort_column_ = -1;
  reversed_ = false;
  endResetModel();
}

void ResultsModel::SortBy(int column) {
  if (column != kNameColumn && column != kPointsColumn) return;
  beginResetModel();
  if (column == sort_column_) {
    std::reverse(order_.begin(), order_.end());
    reversed_ = !reversed_;
  } else {
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    if (column == kPointsColumn) {
      std::vector<std::int64_t> points(rows_.size());
      for (std::size_t row = 0; row < rows_.size(); ++row) points[row] = Points(rows_[row].value);
      std::stable_sort(order_.begin(), order_.end(),
                       [&](std::uint32_t a, std::uint32_t b) { return points[a] > points[b]; });
    } else {
      // Names in alphabetical order, A to Я: Latin letters before Cyrillic, ё beside е, case
      // aside, whatever the system's locale. The keys are made once, not at each comparison.
      QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
      collator.setCaseSensitivity(Qt::CaseInsensitive);
      std::vector<QCollatorSortKey> keys;
      keys.reserve(rows_.size());
      for (std::size_t row = 0; row < rows_.size(); ++row) {
        keys.push_back(collator.sortKey(QString::fromUtf8(rows_[row].name)));
      }
      std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keys[a].compare(keys[b]) < 0;
      });
    }
    sort_column_ = column;
    reversed_ = false;
  }
  endResetModel();
}

std::size_t ResultsModel::FileRow(int row) const {
  return order_.empty() ? static_cast<std::size_t>(row) : order_[static_cast<std::size_t>(row)];
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const storage::ResultsFile::Row row = rows_[FileRow(index.row())];
  // Made when asked for: a view asks only for the rows in sight.
  const QString text = QString::fromUtf8(index.column() == kNameColumn ? row.name : row.value);
  switch (role) {
    case Qt::DisplayRole:
      return text;
    case Qt::AccessibleTextRole: {
      if (index.column() == kNameColumn) return text;
      bool number = false;
      const int points = text.toInt(&number);
      return number ? CountedPoints(points) : text;
    }
    default:
      return {};
  }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == kNameColumn ? tr("Имя") : tr("Результат");
}

}  // namespace ui
