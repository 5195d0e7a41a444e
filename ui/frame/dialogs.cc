// The real message boxes and the name dialog.
#include "ui/frame/dialogs.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// The game's texts break lines with CR LF; a label wants plain line feeds.
QString ForDisplay(QString text) { return text.replace("\r\n", "\n"); }

}  // namespace

void QtDialogs::Info(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QString::fromUtf8(kCaption), ForDisplay(text));
}

void QtDialogs::Error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QString::fromUtf8(kCaption), ForDisplay(text));
}

std::optional<QString> QtDialogs::AskName(QWidget* parent) {
  QInputDialog dialog(parent);
  dialog.setObjectName("NameDialog");
  dialog.setWindowTitle(QString::fromUtf8(kCaption));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(QCoreApplication::translate("ui::Dialogs", kNamePrompt));
  dialog.setTextValue(QString());
  // The line edit exists once the input mode is set; QInputDialog has no length setting itself.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kNameMaxLength);
  // The prompt is long; wrapped, it keeps the dialog a sensible width.
  if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
  dialog.setMinimumWidth(380);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

bool QtDialogs::Confirm(QWidget* parent, const QString& question, const QString& yes) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kCaption), ForDisplay(question),
                  QMessageBox::NoButton, parent);
  QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
  // What cannot be undone is never the default: Enter and Escape both keep things as they are.
  QPushButton* cancel =
      //: The button that keeps things as they are in a question the game asks (clearing the
      //: results): Qt's own "Cancel" in your language.
      box.addButton(QCoreApplication::translate("ui::Dialogs", "Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == accept;
}

}  // namespace ui
