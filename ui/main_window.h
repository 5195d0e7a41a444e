// The main window: the board, the menus, the clock and the skins, and the display the rules
// engine draws on. It owns the game and the picture bank for the whole run.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_view.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "imaging/picture_bank.h"
#include "skins/discovery.h"
#include "storage/locations.h"
#include "ui/dialogs.h"
#include "ui/move_narration.h"

class QAction;
class QMenu;
class QTimer;

namespace ui {

class BoardWidget;
class ResultsWindow;
class RulesWindow;

// At most this many skins are listed in the skin menu; further ones are ignored.
inline constexpr int kMaxSkinItems = 100;

class MainWindow : public QMainWindow, public engine::BoardView {
  Q_OBJECT

 public:
  // locations: the folders of the skins and of the stored files. random: the deal's random
  // source, the clock's own one when null. Neither dialogs nor random are owned.
  MainWindow(storage::Locations locations, Dialogs& dialogs, engine::RandomSource* random = nullptr,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  engine::Game& game() { return *game_; }
  const imaging::PictureBank& picture_bank() const { return *bank_; }
  ResultsWindow& results_window();
  RulesWindow& rules_window();
  // True once start-up found no skin: the window has closed and the program is to end.
  bool start_failed() const { return start_failed_; }
  const std::vector<QAction*>& skin_items() const { return skin_items_; }

  // engine::BoardView
  void ShowBankPicture(std::string_view element, int bank_index) override;
  void CopyPicture(std::string_view from, std::string_view to) override;
  void ClearPicture(std::string_view element) override;
  void SetText(std::string_view element, std::string_view text) override;
  void SetCurrentCard(int kind) override;
  void SetColumnState(int column, const engine::ColumnState& state) override;
  void SetCaption(std::string_view caption) override;
  void SetTimeBarProgress(int progress) override;
  void Repaint() override;
  void StartClock() override;
  void StopClock() override;
  bool ClockRunning() const override;
  void Wait(int milliseconds) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::optional<std::string> AskName() override;
  bool RecordsBelow15000() const override;

 public slots:
  // Menu commands.
  void NewGame();
  void EndGame();
  void LoadGame();
  void ShowResults();
  void Quit();
  // Animation speed: 1 very fast, 2 normal, 3 slow.
  void SetSpeed(int speed);
  void ToggleLowResults();
  void ShowRules();
  void ShowAbout();
  // "Пауза": the player's pause, on or off; only while a level's clock runs.
  void TogglePause();
  // An item of the skin menu.
  void ApplySkin(QAction* item);
  // The clock's tick, every second while it runs.
  void OnClockTick();
  // A click anywhere in the card slots of column 1..4.
  void ColumnClick(int column);

 public:
  // True while a pause holds the clock: the player's, or the window's own while it is not the
  // active window.
  bool paused() const { return paused_; }
  bool players_pause() const { return players_pause_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  // A menu item that runs handler, whose check mark (if it has one) only the handler sets.
  QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                   std::function<void()> handler, bool checkable = false);
  // The window is away when another window is active, or it is minimised or hidden.
  bool Away() const;
  // Takes or ends a pause as the player's wish and the window's state now ask, while a clock
  // runs; keeps "Пауза" enabled exactly then.
  void UpdatePause();
  // New, End and Load begin on a board that is not paused.
  void DropPause();
  // The first show: the window is centred, the skins are found and the first one applied.
  void FirstShow();
  // Runs one engine operation unless another is still under way (during the wait of a
  // completed column or a box shown by the rules): then the input is dropped. What changed is
  // then told to a screen reader.
  template <typename Operation>
  void RunEngine(Operation operation);

  storage::Locations locations_;
  Dialogs& dialogs_;
  std::unique_ptr<engine::RandomSource> own_random_;
  std::unique_ptr<imaging::PictureBank> bank_;
  BoardWidget* board_ = nullptr;
  QTimer* clock_ = nullptr;
  QAction* record_low_results_ = nullptr;
  QAction* pause_item_ = nullptr;
  std::vector<QAction*> speed_items_;
  QMenu* skin_menu_ = nullptr;
  std::vector<QAction*> skin_items_;
  std::vector<skins::FoundSkin> skins_;  // what each skin item stands for
  // The bank picture each picture element shows, to show it again when the skin changes.
  std::map<std::string, int, std::less<>> shown_pictures_;
  ResultsWindow* results_window_ = nullptr;
  RulesWindow* rules_window_ = nullptr;
  std::unique_ptr<engine::Game> game_;
  bool shown_ = false;
  bool start_failed_ = false;
  int engine_depth_ = 0;
  MoveNarration narration_;
  bool players_pause_ = false;   // asked for by the player; ends only at the player's word
  bool paused_ = false;          // the clock is held by a pause
  int paused_remaining_ms_ = 0;  // of the clock's second under way when the pause began
  QElapsedTimer resumed_;        // since the last pause ended
};

}  // namespace ui
