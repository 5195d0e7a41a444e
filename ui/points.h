// TForm2, the results window: the table of names and totals from "result.21", read afresh every
// time the window is shown, with "Очистить" to empty it and "OK" to close.
#pragma once

#include <QDialog>

#include "storage/results_file.h"

class QPushButton;
class QTableWidget;
class QFrame;

namespace ui {

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  TForm2(storage::ResultsFile& results, QWidget* parent);

  QTableWidget* ValueListEditor1() const { return list_; }

 public slots:
  void Button1Click();  // OK
  void Button2Click();  // Очистить

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void Centre();

  storage::ResultsFile& results_;
  QTableWidget* list_ = nullptr;
  QFrame* bevel_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ui
