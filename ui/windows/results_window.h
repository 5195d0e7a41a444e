// The results window: the table of names and totals from "result.21", read afresh every time the
// window is shown, in file order, with "Очистить" to empty it and "OK" to close. A click on a
// column's title, or Space in the table, sorts the rows by that column; the file is never
// reordered.
#pragma once

#include <QDialog>

#include "storage/results_file.h"
#include "ui/windows/results_model.h"
#include "ui/windows/results_table.h"

class QPushButton;

namespace ui {

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ResultsWindow(storage::ResultsFile& results, QWidget* parent);

  ResultsTable* table() const { return table_; }
  const ResultsModel& model() const { return *model_; }
  // Whether the next show starts the keyboard at the last row, a result just entered, rather
  // than the first.
  void StartAtNewestRow(bool newest) { start_at_newest_ = newest; }

 public slots:
  // "Очистить": empties the table and the file.
  void ClearResults();
  // Sorts the rows by a column (see ResultsModel::SortBy); the keyboard starts again at the
  // first row, which a screen reader then hears.
  void SortBy(int column);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills the table from the file.
  void Reload();

  storage::ResultsFile& results_;
  ResultsModel* model_ = nullptr;
  ResultsTable* table_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool start_at_newest_ = false;
};

}  // namespace ui
