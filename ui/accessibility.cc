// The program's one accessibility factory.
#include "ui/accessibility.h"

#include <QAccessible>

#include "ui/announcer.h"
#include "ui/board_accessibility.h"
#include "ui/menu_accessibility.h"

namespace ui {

namespace {

QAccessibleInterface* ProgramFactory(const QString& class_name, QObject* object) {
  if (QAccessibleInterface* item = CheckableMenuItemInterface(class_name, object)) return item;
  if (QAccessibleInterface* element = BoardElementInterface(class_name, object)) return element;
  return AnnouncerInterface(class_name, object);
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&ProgramFactory);
}

}  // namespace ui
