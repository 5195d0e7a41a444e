// The rules of the game in Russian, in a window of its own beside the board, sized to fit its
// screen. While it is the active window the main window is away, and the level's clock waits.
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
