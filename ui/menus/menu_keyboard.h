// The menus by keyboard and by ear. F10 opens the first menu with its first item active and the
// keyboard in the menu bar, as Alt and a letter do, and the focus goes back where it was once the
// menus close. Each menu is told as it opens: a screen reader says an opened menu's first item
// but not its name, so that moving between the menus with Left and Right was heard as a list of
// unrelated items. Left out of a submenu tells the item it comes back to.
#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class Announcer;

class MenuKeyboard : public QObject {
  Q_OBJECT

 public:
  // bar: the window's menu bar, its menus made; announcer: where a menu is told. Neither owned.
  MenuKeyboard(QMenuBar& bar, Announcer& announcer, QObject* parent);

  // F10: the first menu, its first enabled item active.
  void OpenFirstMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Once the menus have closed, the focus goes back to the widget that had it before F10.
  void BackFromMenu();

  QMenuBar& bar_;
  Announcer& announcer_;
  QPointer<QWidget> before_menu_;
};

// A menu's title as a screen reader is to say it: "Настройки меню", "Settings menu".
QString SpokenMenuTitle(const QMenu& menu);

}  // namespace ui
