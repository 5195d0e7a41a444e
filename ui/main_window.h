// The main window, where the rooms of ui/ meet: it puts the board, the menus and the secondary
// windows together and acts on the menu's signals, runs the rules' commands and draws what they
// show (engine::BoardView), tells the level's clock when it is away, and has each move told to a
// screen reader. It owns the game, its statistics, the picture bank and the clock for the run.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_view.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/statistics_log.h"
#include "imaging/picture_bank.h"
#include "storage/locations.h"
#include "ui/frame/dialogs.h"

class QAction;
class QTimer;

namespace ui {

class AdviceRunner;
class BoardWidget;
class LevelClock;
class MainMenu;
class ResultsWindow;
namespace sound {
class SoundPlayer;
}
class ReviewWindow;
class RulesWindow;
class SkinMenu;
class StatisticsWindow;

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
  StatisticsWindow& statistics_window();
  ReviewWindow& review_window();
  // The advisor's thread, made when first asked for: until then nothing of the advisor exists.
  AdviceRunner& advice();
  bool advice_made() const { return advice_ != nullptr; }
  // The column the hint marks, 0 for none; whether the demonstration plays.
  int hint_column() const;
  bool demonstrating() const { return demonstrating_; }
  // True once start-up found no skin: the window has closed and the program is to end.
  bool start_failed() const { return start_failed_; }
  const std::vector<QAction*>& skin_items() const;
  // True while a pause holds the level's clock: the player's, or the window's own while it is
  // away; and whether it is the player's.
  bool paused() const;
  bool players_pause() const;

  // engine::BoardView
  void ShowBankPicture(std::string_view element, int bank_index) override;
  void CopyPicture(std::string_view from, std::string_view to) override;
  void ClearPicture(std::string_view element) override;
  void SetText(std::string_view element, std::string_view text) override;
  void ShowClock(int seconds, int level_time) override;
  void SetCurrentCard(int kind) override;
  void SetColumnState(int column, const engine::Column& state) override;
  void SetCaption(std::string_view caption) override;
  void SetTimeBarProgress(int progress) override;
  void Repaint() override;
  void BeforeBox(const engine::Outcome& so_far) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::optional<std::string> AskName() override;
  std::string Translate(const char* context, const char* source, int count) const override;

  // "Заносить в таблицу результаты меньше 15000" is checked.
  bool OffersResultsBelow15000() const;
  // "Звук" is checked: on at first while a screen reader is running.
  bool SoundOn() const;

 public slots:
  // Menu commands.
  void NewGame();
  void EndGame();
  void LoadGame();
  void ShowResults();
  void ShowStatistics();
  void Quit();
  // Animation speed: 1 very fast, 2 normal, 3 slow.
  void SetSpeed(int speed);
  // The level time from the next game on (storage::kNoTimeLimit: none).
  void SetLevelTime(int level_time);
  void ToggleLowResults();
  // "Звук": the board's cues on or off.
  void ToggleSound();
  void ShowRules();
  void ShowAbout();
  // "Пауза": the player's pause, on or off; only while a level's clock runs.
  void TogglePause();
  // An item of the skin menu.
  void ApplySkin(QAction* item);
  // The clock's tick, every second while it runs and no pause holds it.
  void OnClockTick();
  // A click anywhere in the card slots of column 1..4, or its key; 0 for Enter or Space with no
  // column focused.
  void ColumnClick(int column);
  // F3: the game as it stands, to a screen reader.
  void SayStanding();
  // "Подсказка": the advisor's column for the card marked and told; asked again for the same
  // card, the next best one. With no card it counts for nothing and says so.
  void Hint();
  // "Демонстрация": the game plays itself with the advisor's columns (a new one when none is
  // under way), until any key or click hands it back; chosen again, it stops.
  void ToggleDemonstration();
  // "Разбор игры": the last finished game's moves against the advisor's.
  void ShowReview();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // While the demonstration plays: the key or click that stops it, before anything else sees it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window is away when another window is active, or it is minimised or hidden.
  bool Away() const;
  // The cover and "Пауза" as the clock's pause now is.
  void ShowPause();
  // MoveNarration::Standing of the game now.
  QString StandingText() const;
  // The first show: the window is centred, the skins are found and the first one applied.
  void FirstShow();
  // True while a command of the rules is under way (a box it shows is open) or a completed
  // column waits: input is then dropped.
  bool Busy() const;
  // Runs one command of the rules unless the window is busy, and tells a screen reader what it
  // did; a completed column's wait is then timed, and told when it ends. The level's clock follows
  // the rules' own. The outcome, unless the command was dropped or ended by an error.
  template <typename Command>
  std::optional<engine::Outcome> Play(Command command);
  // The level's clock runs or stands as the rules' clock does.
  void FollowClock();
  // The card waiting changed (placed, dealt, a new board): the advice for the old one is gone.
  void CardChanged();
  // The advisor's ranking for the card waiting is asked for, unless it is known or on its way.
  void AskAdvisor();
  void OnRanked(int question, const std::vector<engine::ColumnValue>& ranking);
  // The next column of the ranking marked and told, counted as a hint.
  void RevealHint();
  // The demonstration's pace, and its move: the best column for the card.
  void OnDemonstrationTick();
  void PlaceDemonstrationCard();
  // The demonstration stops; said, unless quietly (the game it played has ended).
  void StopDemonstration(bool say);
  // What the stop of the demonstration says: that it stopped, and where the game stands.
  QString StoppedText() const;
  int DemonstrationInterval() const;

  storage::Locations locations_;
  Dialogs& dialogs_;
  std::unique_ptr<engine::RandomSource> own_random_;
  std::unique_ptr<imaging::PictureBank> bank_;
  BoardWidget* board_ = nullptr;
  LevelClock* clock_ = nullptr;
  MainMenu* menu_ = nullptr;
  ResultsWindow* results_window_ = nullptr;
  RulesWindow* rules_window_ = nullptr;
  StatisticsWindow* statistics_window_ = nullptr;
  sound::SoundPlayer* sound_ = nullptr;
  std::unique_ptr<engine::StatisticsLog> statistics_;  // outlives the game, which reports to it
  std::unique_ptr<engine::Game> game_;
  bool shown_ = false;
  // The pause as ShowPause last showed it: whether the window's own pause has just ended.
  bool shown_paused_ = false;
  bool shown_players_pause_ = false;
  bool start_failed_ = false;
  bool result_entered_ = false;  // since the results window was last shown
  int engine_depth_ = 0;
  QTimer* wait_timer_ = nullptr;  // the end of a completed column's wait
  int speed_ = 2;                 // the animation speed chosen

  AdviceRunner* advice_ = nullptr;
  ReviewWindow* review_window_ = nullptr;
  int card_serial_ = 0;  // counts the cards that have waited, to tell answers of an old one
  std::vector<engine::ColumnValue> ranking_;  // for the card card_serial_ counts, when known
  int ranking_serial_ = -1;
  bool ranking_asked_ = false;  // for the card waiting, and not yet answered
  int hint_index_ = -1;         // in ranking_ of the column marked, -1 for none
  bool hint_wanted_ = false;    // H was pressed and its answer is on its way
  bool demonstrating_ = false;
  bool demonstration_move_wanted_ = false;
  bool stopped_untold_ = false;  // the demonstration's stop, to be told once its move is
  QTimer* demonstration_timer_ = nullptr;
};

}  // namespace ui
