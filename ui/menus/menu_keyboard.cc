// The menus by keyboard and by ear.
#include "ui/menus/menu_keyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "ui/speech/announcer.h"
#include "ui/speech/spoken_texts.h"

namespace ui {

QString SpokenMenuTitle(const QMenu& menu) {
  //: Said as a menu opens: %1 is the menu's title ("Game", "Settings").
  return QCoreApplication::translate("ui::MenuKeyboard", "%1 меню").arg(ShownCaption(menu.title()));
}

MenuKeyboard::MenuKeyboard(QMenuBar& bar, Announcer& announcer, QObject* parent)
    : QObject(parent), bar_(bar), announcer_(announcer) {
  // Told as it is about to show, before the screen reader hears of its first item.
  for (QMenu* menu : bar_.findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, this,
            [this, menu] { announcer_.Announce(SpokenMenuTitle(*menu)); });
    // Left out of a submenu comes back to its item, of which a screen reader says nothing.
    if (auto* parent = qobject_cast<QMenu*>(menu->parentWidget())) {
      connect(menu, &QMenu::aboutToHide, this, [this, menu, parent] {
        QTimer::singleShot(0, this, [this, menu, parent] {
          if (parent->isVisible() && parent->activeAction() == menu->menuAction()) {
            announcer_.Announce(ShownCaption(menu->title()));
          }
        });
      });
    }
  }
  connect(new QShortcut(QKeySequence(Qt::Key_F10), bar_.window()), &QShortcut::activated, this,
          &MenuKeyboard::OpenFirstMenu);
  bar_.installEventFilter(this);
  connect(&bar_, &QMenuBar::triggered, this, &MenuKeyboard::BackFromMenu);
}

void MenuKeyboard::OpenFirstMenu() {
  if (bar_.actions().isEmpty()) return;
  before_menu_ = QApplication::focusWidget();
  // Without the focus the window's focused widget would be what a screen reader reads as the
  // menus change.
  bar_.setFocus(Qt::MenuBarFocusReason);
  QAction* first = bar_.actions().first();
  bar_.setActiveAction(first);
  if (QMenu* menu = first->menu()) {
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
        menu->setActiveAction(item);
        break;
      }
    }
  }
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &bar_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    BackFromMenu();
  }
  return false;
}

void MenuKeyboard::BackFromMenu() {
  QTimer::singleShot(0, this, [this] {
    // The menu bar may have dropped the focus itself; a focus the player moved elsewhere stays.
    QWidget* focus = QApplication::focusWidget();
    if (before_menu_ && (focus == &bar_ || focus == nullptr) && bar_.activeAction() == nullptr &&
        bar_.window()->isActiveWindow()) {
      before_menu_->setFocus(Qt::MenuBarFocusReason);
    }
  });
}

}  // namespace ui
