// The application object and its one place where unexpected errors are shown.
#include "ui/frame/vimbo_application.h"

#include <QEvent>

#include "storage/file_error.h"
#include "ui/language/language.h"

namespace ui {

VimboApplication::VimboApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromUtf8(kCaption));
}

VimboApplication* VimboApplication::instance() {
  return qobject_cast<VimboApplication*>(QCoreApplication::instance());
}

bool VimboApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  try {
    result = QApplication::notify(receiver, event);
  } catch (...) {
    // Our handlers catch at their edge; this only guards against one that does not.
    pending_ = std::current_exception();
  }
  ShowPendingError();
  return result;
}

void VimboApplication::Defer(std::exception_ptr error) {
  pending_ = error;
  // Makes sure notify() runs soon even when the handler was not called from an event.
  postEvent(this, new QEvent(QEvent::User));
}

void VimboApplication::ShowPendingError() {
  if (!pending_) return;
  const std::exception_ptr error = pending_;
  pending_ = nullptr;  // the box runs its own event loop; show each error once
  dialogs_->Error(activeWindow(), ErrorText(error));
}

QString ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const storage::FileError& file_error) {
    return QString::fromStdString(file_error.PlayerMessage(MarkedTextTranslator()));
  } catch (const std::exception& other) {
    return QString::fromLocal8Bit(other.what());
  } catch (...) {
    return QCoreApplication::translate("VimboApplication", "Неизвестная ошибка.");
  }
}

}  // namespace ui
