// The results window: the table of names and totals from "result.21", read afresh every time the
// window is shown, with "Очистить" to empty it and "OK" to close.
#pragma once

#include <QDialog>

#include "storage/results_file.h"

class QPushButton;
class QTableWidget;

namespace ui {

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ResultsWindow(storage::ResultsFile& results, QWidget* parent);

  QTableWidget* table() const { return table_; }

 public slots:
  // "Очистить": empties the table and the file.
  void ClearResults();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills the table from the file.
  void Reload();
  void Centre();

  storage::ResultsFile& results_;
  QTableWidget* table_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ui
