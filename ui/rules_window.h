// The rules of the game in Russian, in a window of its own that stays open beside the board
// (the clock keeps running while it is open), sized to fit its screen.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace ui {

class RulesWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent);

  QString text() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace ui
