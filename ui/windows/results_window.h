// The results window: the table of names and totals from "result.21", read afresh every time the
// window is shown, in file order, with "Очистить" to empty it (once the player confirms) and "OK"
// to close. A click on a
// column's title, or Space in the table, sorts the rows by that column; the file is never
// reordered.
#pragma once

#include <QDialog>
#include <memory>

#include "storage/results_file.h"
#include "ui/frame/dialogs.h"
#include "ui/windows/results_model.h"
#include "ui/windows/results_table.h"

class QPushButton;

namespace ui {
class Announcer;
}

namespace ui {

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  // dialogs: where "Очистить" asks its question (not owned); the real boxes when null.
  ResultsWindow(storage::ResultsFile& results, QWidget* parent, Dialogs* dialogs = nullptr);

  // Where the question is asked from now on (not owned).
  void set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

  ResultsTable* table() const { return table_; }
  const ResultsModel& model() const { return *model_; }
  // Whether the next show starts the keyboard at the last row, a result just entered, rather
  // than the first.
  void StartAtNewestRow(bool newest) { start_at_newest_ = newest; }

  // A table's rows just sorted by a column, ascending or not: the header's indicator shows it, a
  // screen reader hears «По столбцу «Имя», по возрастанию», and the keyboard starts again at the
  // first row, which is told too.
  static void ShowSortedBy(QTableView& table, Announcer& announcer, int column, bool ascending);

 public slots:
  // "Очистить": asks first, "Отмена" the default, as emptying cannot be undone; then empties the
  // table and the file.
  void ClearResults();
  // Sorts the rows by a column (see ResultsModel::SortBy); a screen reader hears the column and
  // the way the rows now run, and then the first row, where the keyboard starts again.
  void SortBy(int column);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static QString SortedByText(const QString& title, bool ascending);

  // Fills the table from the file.
  void Reload();

  storage::ResultsFile& results_;
  std::unique_ptr<Dialogs> own_dialogs_;  // when none were given
  Dialogs* dialogs_ = nullptr;
  ResultsModel* model_ = nullptr;
  ResultsTable* table_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool start_at_newest_ = false;
};

}  // namespace ui
