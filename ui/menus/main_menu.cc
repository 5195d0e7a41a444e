// The main window's menus.
#include "ui/menus/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <utility>

#include "storage/level_time.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/menu_keyboard.h"
#include "ui/menus/radio_items.h"
#include "ui/menus/skin_menu.h"

namespace ui {

namespace {

// A menu text and the name of its menu, as QT_TRANSLATE_NOOP3 gives them. Every text of a menu
// carries the menu's name as its comment for the translators, whose access keys must differ within
// one menu (written out at each text: lupdate reads only literals).
struct Caption {
  const char* source;
  const char* comment;
};

}  // namespace

QAction* MainMenu::AddItem(QMenu* menu, const char* name, const QString& caption,
                           std::function<void()> handler, bool checkable) {
  QAction* item = AddMenuItem(*menu, caption, name, checkable);
  connect(item, &QAction::triggered, this,
          [item, checkable, handler = std::move(handler)](bool now) {
            // Qt flips a check mark on a click by itself; the marks are the handlers' to set.
            if (checkable) item->setChecked(!now);
            handler();
          });
  return item;
}

MainMenu::MainMenu(QMenuBar& menu_bar, Announcer& announcer, QObject* parent) : QObject(parent) {
  // Every caption carries its access key ("&"), none alike in one menu; the desktops' usual
  // shortcuts where the game has none of its own.
  QMenuBar* bar = &menu_bar;
  bar->setObjectName("menuBar");
  auto submenu = [](QMenu* menu, const char* name) {
    menu->setObjectName(name);
    return menu;
  };

  QMenu* game = submenu(bar->addMenu(tr("&Игра", "menu bar")), "gameMenu");
  AddItem(game, "newGame", tr("&Новая", "Game menu"), [this] {
    emit newGame();
  })->setShortcut(QKeySequence(Qt::Key_F2));
  AddItem(game, "endGame", tr("&Закончить", "Game menu"), [this] {
    emit endGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  pause_item_ = AddItem(
      game, "pause", tr("&Пауза", "Game menu"), [this] { emit pause(); }, true);
  pause_item_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  pause_item_->setEnabled(false);
  // Said, not shown: the whole game in one line, for a player who plays by ear.
  AddItem(game, "sayStanding", tr("Сост&ояние игры", "Game menu"), [this] {
    emit sayStanding();
  })->setShortcut(QKeySequence(Qt::Key_F3));
  game->addSeparator();
  // The advisor: its column for the card, the game played by it, a game's moves against it.
  AddItem(game, "hint", tr("Подс&казка", "Game menu"), [this] {
    emit hint();
  })->setShortcut(QKeySequence(Qt::Key_H));
  demonstration_ = AddItem(
      game, "demonstration", tr("&Демонстрация", "Game menu"),
      [this] { emit demonstrationToggled(); }, true);
  demonstration_->setShortcut(QKeySequence(Qt::Key_D));
  AddItem(game, "showReview", tr("Раз&бор игры...", "Game menu"), [this] { emit showReview(); });
  game->addSeparator();
  AddItem(game, "loadGame", tr("За&грузить", "Game menu"), [this] {
    emit loadGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  game->addSeparator();
  AddItem(game, "showResults", tr("&Результаты...", "Game menu"), [this] {
    emit showResults();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  AddItem(game, "showStatistics", tr("&Статистика...", "Game menu"), [this] {
    emit showStatistics();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  game->addSeparator();
  AddItem(game, "quit", tr("&Выход", "Game menu"), [this] {
    emit quit();
  })->setShortcut(QKeySequence::Quit);

  QMenu* settings = submenu(bar->addMenu(tr("&Настройки", "menu bar")), "settingsMenu");
  QMenu* animation = submenu(settings->addMenu(tr("&Анимация", "Settings menu")), "animationMenu");
  speeds_ = new RadioItems(this);
  const std::pair<const char*, Caption> speeds[] = {
      {"speedVeryFast", QT_TRANSLATE_NOOP3("ui::MainMenu", "&Очень быстро", "Animation menu")},
      {"speedNormal", QT_TRANSLATE_NOOP3("ui::MainMenu", "&Нормально", "Animation menu")},
      {"speedSlow", QT_TRANSLATE_NOOP3("ui::MainMenu", "&Медленно", "Animation menu")}};
  for (const auto& [name, caption] : speeds)
    speeds_->Add(animation, tr(caption.source, caption.comment), name);
  speeds_->Check(speeds_->items()[1]);
  connect(speeds_, &RadioItems::chosen, this, [this](QAction* item) {
    const auto& items = speeds_->items();
    emit speedChosen(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()) +
                     1);
  });
  skin_menu_ = new SkinMenu(submenu(settings->addMenu(tr("&Скин", "Settings menu")), "skinMenu"));
  // The player's own pace: a level of three minutes as the game has always been, six, or none.
  QMenu* level_time =
      submenu(settings->addMenu(tr("&Время уровня", "Settings menu")), "levelTimeMenu");
  level_times_ = new RadioItems(this);
  const std::pair<int, Caption> times[] = {
      {storage::kStandardLevelTime,
       QT_TRANSLATE_NOOP3("ui::MainMenu", "&3 минуты", "Level time menu")},
      {360, QT_TRANSLATE_NOOP3("ui::MainMenu", "&6 минут", "Level time menu")},
      {storage::kNoTimeLimit,
       QT_TRANSLATE_NOOP3("ui::MainMenu", "&Без ограничения", "Level time menu")}};
  for (const auto& [seconds, caption] : times) {
    level_times_
        ->Add(level_time, tr(caption.source, caption.comment), QString("levelTime%1").arg(seconds))
        ->setData(seconds);
  }
  CheckLevelTime(storage::kStandardLevelTime);
  connect(level_times_, &RadioItems::chosen, this,
          [this](QAction* item) { emit levelTimeChosen(item->data().toInt()); });
  sound_ = AddItem(
      settings, "sound", tr("Зв&ук", "Settings menu"), [this] { emit soundToggled(); }, true);
  // Last, where Up from the menu's first item finds it.
  offer_low_results_ = AddItem(
      settings, "offerLowResults",
      tr("&Заносить в таблицу результаты меньше 15000", "Settings menu"),
      [this] { emit offerLowResultsToggled(); }, true);
  offer_low_results_->setChecked(true);

  QMenu* help = submenu(bar->addMenu(tr("&Справка", "menu bar")), "helpMenu");
  AddItem(help, "showRules", tr("&Правила игры...", "Help menu"), [this] {
    emit showRules();
  })->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddItem(help, "showAbout", tr("&Об игре...", "Help menu"), [this] { emit showAbout(); });

  new MenuKeyboard(*bar, announcer, this);
}

void MainMenu::CheckLevelTime(int seconds) {
  for (QAction* item : level_times_->items()) {
    if (item->data().toInt() == seconds) level_times_->Check(item);
  }
}

}  // namespace ui
