// The application object. Unexpected errors (storage::FileError, any std::exception) end the
// handler they happen in and are shown, once, at the top of event dispatch with the standard
// error box: caption "Vimbo 21", error icon, the file and the reason in Russian. The program
// goes on.
//
// Qt's widget code is built without exception support, so an exception must never unwind
// through it: our handlers catch at their own edge (CatchForDispatch), hand the error over, and
// notify() shows it as soon as the event that raised it has been dispatched.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

#include "ui/frame/dialogs.h"

namespace ui {

class VimboApplication : public QApplication {
  Q_OBJECT

 public:
  VimboApplication(int& argc, char** argv);

  // The boxes the error is shown with; not owned. The real ones until set, and again when set
  // to null.
  void SetDialogs(Dialogs* dialogs) { dialogs_ = dialogs != nullptr ? dialogs : &real_dialogs_; }

  bool notify(QObject* receiver, QEvent* event) override;

  // Takes an error that ended a handler; it is shown once the current event is dispatched.
  void Defer(std::exception_ptr error);
  // Shows the error waiting, if any.
  void ShowPendingError();

  static VimboApplication* instance();

 private:
  QtDialogs real_dialogs_;
  Dialogs* dialogs_ = &real_dialogs_;
  std::exception_ptr pending_;
};

// The text of the standard error box for an error.
QString ErrorText(std::exception_ptr error);

// Runs a handler's body; an exception it raises goes to the application to be shown. True when
// the body ran to its end.
template <typename Body>
bool CatchForDispatch(Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    if (auto* app = VimboApplication::instance()) {
      app->Defer(std::current_exception());
      return false;
    }
    throw;  // no application to show it: let the caller see it
  }
}

}  // namespace ui
