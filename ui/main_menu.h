// The main window's menus: every command with its access key and shortcut, each routed to the
// window's command of the same name.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class MainWindow;
class SkinMenu;

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Fills the window's menu bar; F10 opens its first menu, as on the Linux desktops.
  explicit MainMenu(MainWindow& window);

  // "Пауза": checked while the player's pause holds the clock.
  QAction& pause_item() const { return *pause_item_; }
  // "Заносить в таблицу результаты меньше 15000".
  QAction& record_low_results() const { return *record_low_results_; }
  // The animation speeds 1 .. 3 (very fast, normal, slow), at index speed - 1.
  const std::vector<QAction*>& speed_items() const { return speed_items_; }
  SkinMenu& skin_menu() const { return *skin_menu_; }

 private:
  // A menu item that runs handler, whose check mark (if it has one) only the handler sets.
  QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                   std::function<void()> handler, bool checkable = false);

  QAction* pause_item_ = nullptr;
  QAction* record_low_results_ = nullptr;
  std::vector<QAction*> speed_items_;
  SkinMenu* skin_menu_ = nullptr;
};

}  // namespace ui
