// The program's one accessibility factory.
#include "ui/accessibility.h"

#include <QAccessible>

#include "ui/board/board_accessibility.h"
#include "ui/menus/menu_accessibility.h"
#include "ui/speech/announcer.h"

namespace ui {

namespace {

// The first maker to return non-null wins, so the order matters if two accept one object; null
// from the last tells Qt to try its other factories.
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
  // Qt asks the factory installed last first, so this one goes ahead of those installed before it.
  QAccessible::installFactory(&ProgramFactory);
}

}  // namespace ui
