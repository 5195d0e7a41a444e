// The program's modal boxes and the name dialog, behind one interface so that the windows can be
// driven in tests without a modal loop waiting for a person.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace ui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal boxes with the caption "Vimbo 21", one OK button, the information or the error icon.
  virtual void Info(QWidget* parent, const QString& text) = 0;
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // The name dialog of the results table; nullopt when the player cancels.
  virtual std::optional<QString> AskName(QWidget* parent) = 0;
  // A modal question with the caption "Vimbo 21" and two buttons: yes, with the caption given,
  // and "Отмена" ("Cancel"), which is the default and Escape's; true when the player chose yes.
  virtual bool Confirm(QWidget* parent, const QString& question, const QString& yes) = 0;
};

// The real boxes.
class QtDialogs : public Dialogs {
 public:
  void Info(QWidget* parent, const QString& text) override;
  void Error(QWidget* parent, const QString& text) override;
  std::optional<QString> AskName(QWidget* parent) override;
  bool Confirm(QWidget* parent, const QString& question, const QString& yes) override;
};

inline constexpr char kCaption[] = "Vimbo 21";
// The name dialog's prompt, translated in the context "ui::Dialogs". Its "Cancel" is the
// toolkit's button, which stays in English in a Russian game.
//: The name dialog's prompt. Its "Cancel" is the dialog's own button, which Qt translates:
//: write it as Qt's translation into your language does (in English, "Cancel").
inline constexpr char kNamePrompt[] = QT_TRANSLATE_NOOP(
    "ui::Dialogs",
    "Введите ваше имя или нажмите Cancel, если не хотите заносить ваши очки в результаты:");
inline constexpr int kNameMaxLength = 255;

}  // namespace ui
