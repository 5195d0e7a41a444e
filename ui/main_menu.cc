// The main window's menus.
#include "ui/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/main_window.h"
#include "ui/skin_menu.h"

namespace ui {

// Returns the item so that the caller can chain a shortcut or keep the pointer. With this as the
// connection's context, the handler is disconnected when the menu object goes.
QAction* MainMenu::AddItem(QMenu* menu, const char* name, const char* caption,
                           std::function<void()> handler, bool checkable) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  item->setCheckable(checkable);
  connect(item, &QAction::triggered, this,
          [item, checkable, handler = std::move(handler)](bool now) {
            // Qt flips a check mark on a click by itself; the marks are the handlers' to set.
            if (checkable) item->setChecked(!now);
            // The mark is now as it was before the click, so a handler that refuses the change
            // need not undo it. Setting a mark from code raises toggled but not triggered, so this
            // does not call itself.
            handler();
          });
  return item;
}

MainMenu::MainMenu(MainWindow& window) : QObject(&window) {
  // Every caption carries its access key ("&"), none alike in one menu; the desktops' usual
  // shortcuts where the game has none of its own.
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("menuBar");
  auto submenu = [](QMenu* menu, const char* name) {
    menu->setObjectName(name);
    return menu;
  };
  // The handlers run long after this constructor returns, so each copies this pointer; the window
  // is the parent of this object and outlives the connections.
  MainWindow* w = &window;

  QMenu* game = submenu(bar->addMenu(QString::fromUtf8("&Игра")), "gameMenu");
  AddItem(game, "newGame", "&Новая", [w] { w->NewGame(); })->setShortcut(QKeySequence(Qt::Key_F2));
  AddItem(game, "endGame", "&Закончить", [w] {
    w->EndGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  pause_item_ = AddItem(
      game, "pause", "&Пауза", [w] { w->TogglePause(); }, true);
  // Both keys work the item; the menu shows the first of them, P.
  pause_item_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  // While the item is disabled, its two shortcuts do nothing either.
  pause_item_->setEnabled(false);
  game->addSeparator();
  AddItem(game, "loadGame", "За&грузить", [w] {
    w->LoadGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  game->addSeparator();
  AddItem(game, "showResults", "&Результаты...", [w] {
    w->ShowResults();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  AddItem(game, "showStatistics", "&Статистика...", [w] {
    w->ShowStatistics();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  game->addSeparator();
  // The platform's own key for quitting, where it has one.
  AddItem(game, "quit", "&Выход", [w] { w->Quit(); })->setShortcut(QKeySequence::Quit);

  QMenu* settings = submenu(bar->addMenu(QString::fromUtf8("&Настройки")), "settingsMenu");
  QMenu* animation = submenu(settings->addMenu(QString::fromUtf8("&Анимация")), "animationMenu");
  // The order counts: the place in this array plus one is the number handed to SetSpeed, so
  // "speedSlow" stands for 3.
  const std::pair<const char*, const char*> speeds[] = {{"speedVeryFast", "&Очень быстро"},
                                                        {"speedNormal", "&Нормально"},
                                                        {"speedSlow", "&Медленно"}};
  for (int speed = 1; speed <= 3; ++speed) {
    const auto [name, caption] = speeds[speed - 1];
    // No action group ties the three items together, so choosing one does not clear the others by
    // itself. The speed is captured by value, as the loop variable changes.
    speed_items_.push_back(AddItem(
        animation, name, caption, [w, speed] { w->SetSpeed(speed); }, true));
  }
  // Index 1 is speed 2, "speedNormal". This sets the mark alone; SetSpeed is not called.
  speed_items_[1]->setChecked(true);
  skin_menu_ = new SkinMenu(submenu(settings->addMenu(QString::fromUtf8("&Скин")), "skinMenu"));
  record_low_results_ = AddItem(
      settings, "recordLowResults", "&Заносить в таблицу результаты меньше 15000",
      [w] { w->ToggleLowResults(); }, true);
  // Only the mark is set here: ToggleLowResults does not run, so the starting mark has to agree
  // with the window's own starting state.
  record_low_results_->setChecked(true);

  QMenu* help = submenu(bar->addMenu(QString::fromUtf8("&Справка")), "helpMenu");
  AddItem(help, "showRules", "&Правила игры...", [w] {
    w->ShowRules();
  })->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddItem(help, "showAbout", "&Об игре...", [w] { w->ShowAbout(); });

  // A shortcut of the window rather than of a menu item, so F10 reaches the menu bar from anywhere
  // in the window.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), &window), &QShortcut::activated, this, [bar] {
    // first() must not be called on an empty list, hence the check.
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
}

}  // namespace ui
