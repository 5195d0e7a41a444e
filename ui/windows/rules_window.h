// The rules of the game in the player's language, in a window of its own beside the board, sized
// to fit its screen: a read-only text with a caret, read by line. While it is the active window
// the main window is away, and the level's clock is paused.
#pragma once

#include <QDialog>
#include <QString>

class QTextEdit;

namespace ui {

class Announcer;

// The rules as the window shows them (HTML), in the language of the application's translations.
QString RulesHtml();

class RulesWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent);

  QString text() const;
  // The text as a screen reader and the keyboard meet it.
  QTextEdit& text_view() const { return *text_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool placed_ = false;
  QTextEdit* text_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace ui
