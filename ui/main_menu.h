// The main window's menus: every command with its access key and shortcut, each routed to the
// window's command of the same name; check items and radio items that a screen reader reads as
// such, and every menu told as it opens.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class Announcer;
class MainWindow;
class RadioItems;
class SkinMenu;

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Fills the window's menu bar; F10 opens its first menu, as on the Linux desktops. announcer:
  // where each menu is told as it opens; not owned.
  MainMenu(MainWindow& window, Announcer& announcer);

  // "Пауза": checked while the player's pause holds the clock.
  QAction& pause_item() const { return *pause_item_; }
  // "Заносить в таблицу результаты меньше 15000".
  QAction& record_low_results() const { return *record_low_results_; }
  // The animation speeds 1 .. 3 (very fast, normal, slow), at index speed - 1.
  RadioItems& speeds() const { return *speeds_; }
  // "Время уровня": 3 minutes, 6 minutes, no limit. Each item's data is the seconds of a level
  // it stands for (0: no limit).
  RadioItems& level_times() const { return *level_times_; }
  // Puts the mark on the item of that many seconds.
  void CheckLevelTime(int seconds);
  SkinMenu& skin_menu() const { return *skin_menu_; }

 private:
  // A menu item that runs handler, whose check mark (if it has one) only the handler sets.
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   std::function<void()> handler, bool checkable = false);

  QAction* pause_item_ = nullptr;
  QAction* record_low_results_ = nullptr;
  RadioItems* speeds_ = nullptr;
  RadioItems* level_times_ = nullptr;
  SkinMenu* skin_menu_ = nullptr;
};

}  // namespace ui
