// The main window's menus: every command with its access key and shortcut, each item emitting
// the signal its name says, for whoever owns the menu bar to act on; check items and radio items
// that a screen reader reads as such, and every menu told as it opens.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class Announcer;
class RadioItems;
class SkinMenu;

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Fills menu_bar; F10 opens its first menu, as on the Linux desktops. announcer: where each
  // menu is told as it opens. Neither is owned.
  MainMenu(QMenuBar& menu_bar, Announcer& announcer, QObject* parent);

  // "Пауза": checked while the player's pause holds the clock.
  QAction& pause_item() const { return *pause_item_; }
  // "Демонстрация": checked while the game plays itself.
  QAction& demonstration() const { return *demonstration_; }
  // "Заносить в таблицу результаты меньше 15000".
  QAction& offer_low_results() const { return *offer_low_results_; }
  // "Звук": the board's cues are heard.
  QAction& sound() const { return *sound_; }
  // The animation speeds 1 .. 3 (very fast, normal, slow), at index speed - 1.
  RadioItems& speeds() const { return *speeds_; }
  // "Время уровня": 3 minutes, 6 minutes, no limit. Each item's data is the level time it
  // stands for (storage::kNoTimeLimit: none).
  RadioItems& level_times() const { return *level_times_; }
  // Puts the mark on the item of that level time.
  void CheckLevelTime(int seconds);
  SkinMenu& skin_menu() const { return *skin_menu_; }

 signals:
  // An item was chosen. A check item's mark and a radio item's stay where they are until the
  // receiver sets them (pause_item(), offer_low_results(), sound(), speeds(), CheckLevelTime()).
  void newGame();
  void endGame();
  void pause();
  void sayStanding();
  void hint();
  void demonstrationToggled();
  void showReview();
  void loadGame();
  void showResults();
  void showStatistics();
  void quit();
  // Animation speed: 1 very fast, 2 normal, 3 slow.
  void speedChosen(int speed);
  // The data of the "Время уровня" item chosen: its level time (storage::kNoTimeLimit: none).
  void levelTimeChosen(int level_time);
  void offerLowResultsToggled();
  void soundToggled();
  void showRules();
  void showAbout();

 private:
  // A menu item that runs handler, whose check mark (if it has one) only the handler sets.
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   std::function<void()> handler, bool checkable = false);

  QAction* pause_item_ = nullptr;
  QAction* demonstration_ = nullptr;
  QAction* offer_low_results_ = nullptr;
  QAction* sound_ = nullptr;
  RadioItems* speeds_ = nullptr;
  RadioItems* level_times_ = nullptr;
  SkinMenu* skin_menu_ = nullptr;
};

}  // namespace ui
