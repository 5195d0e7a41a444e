// The results window: the table of names and totals from "result.21", read afresh every time the
// window is shown, with "Очистить" to empty it and "OK" to close. The table is a view over the
// rows as read, so that a table of a million rows opens as quickly as one of ten.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "storage/results_file.h"

class QPushButton;
class QTableView;

namespace ui {

// The rows of the results table for the view: "Имя" and "Результат". Each cell reads to a screen
// reader with its column's meaning, so that a row is heard as a name and its points.
class ResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetRows(storage::ResultsTable rows);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  storage::ResultsTable rows_;
};

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ResultsWindow(storage::ResultsFile& results, QWidget* parent);

  QTableView* table() const { return table_; }
  const ResultsModel& model() const { return *model_; }

 public slots:
  // "Очистить": empties the table and the file.
  void ClearResults();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills the table from the file.
  void Reload();

  storage::ResultsFile& results_;
  ResultsModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ui
