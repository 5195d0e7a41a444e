// The main window: the menus, and the display the rules engine draws on.
#include "ui/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "board/board.h"
#include "skins/discovery.h"
#include "ui/accessibility.h"
#include "ui/advice_runner.h"
#include "ui/board/board_widget.h"
#include "ui/board/pause_cover.h"
#include "ui/board/skin_loading.h"
#include "ui/board/text_element.h"
#include "ui/board/time_bar.h"
#include "ui/frame/about.h"
#include "ui/frame/vimbo_application.h"
#include "ui/frame/window_placement.h"
#include "ui/language/language.h"
#include "ui/level_clock.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/radio_items.h"
#include "ui/menus/skin_menu.h"
#include "ui/sound/sound_player.h"
#include "ui/speech/announcer.h"
#include "ui/speech/move_narration.h"
#include "ui/speech/spoken_texts.h"
#include "ui/windows/results_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/rules_window.h"
#include "ui/windows/statistics_window.h"

namespace ui {

namespace {

// «З», the letter of the P key under a Russian layout, as a key code.
constexpr int kCyrillicZe = 0x0417;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(storage::Locations locations, Dialogs& dialogs, engine::RandomSource* random,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      locations_(std::move(locations)),
      dialogs_(dialogs),
      bank_(std::make_unique<imaging::PictureBank>()) {
  InstallAccessibility();  // before the board or a menu is first queried
  setObjectName("mainWindow");
  setWindowTitle(QString::fromUtf8(kCaption));
  board_ = new BoardWidget(*bank_, this);
  setCentralWidget(board_);
  clock_ = new LevelClock(this);
  connect(clock_, &LevelClock::tick, this, &MainWindow::OnClockTick);
  connect(clock_, &LevelClock::pauseChanged, this, &MainWindow::ShowPause);
  wait_timer_ = new QTimer(this);
  wait_timer_->setSingleShot(true);
  connect(wait_timer_, &QTimer::timeout, this, [this] {
    Play([&] { return game_->FinishWait(); });
    // A demonstration stopped while its last move waited: told once that move is.
    if (stopped_untold_) {
      stopped_untold_ = false;
      board_->announcer().Announce(StoppedText());
    }
  });
  connect(board_, &BoardWidget::columnClicked, this, [this](int column) {
    // The click that brings the window back from its own pause only brings it back: it was
    // aimed at a covered board.
    if (clock_->just_resumed()) return;
    ColumnClick(column);
  });
  connect(board_, &BoardWidget::columnActivated, this, &MainWindow::ColumnClick);
  connect(&board_->pause_cover(), &PauseCover::clicked, this, [this] {
    if (clock_->players_pause()) TogglePause();
  });
  menu_ = new MainMenu(*menuBar(), board_->announcer(), this);
  connect(menu_, &MainMenu::newGame, this, &MainWindow::NewGame);
  connect(menu_, &MainMenu::endGame, this, &MainWindow::EndGame);
  connect(menu_, &MainMenu::pause, this, &MainWindow::TogglePause);
  connect(menu_, &MainMenu::sayStanding, this, &MainWindow::SayStanding);
  connect(menu_, &MainMenu::hint, this, &MainWindow::Hint);
  connect(menu_, &MainMenu::demonstrationToggled, this, &MainWindow::ToggleDemonstration);
  connect(menu_, &MainMenu::showReview, this, &MainWindow::ShowReview);
  demonstration_timer_ = new QTimer(this);
  connect(demonstration_timer_, &QTimer::timeout, this, &MainWindow::OnDemonstrationTick);
  connect(menu_, &MainMenu::loadGame, this, &MainWindow::LoadGame);
  connect(menu_, &MainMenu::showResults, this, &MainWindow::ShowResults);
  connect(menu_, &MainMenu::showStatistics, this, &MainWindow::ShowStatistics);
  connect(menu_, &MainMenu::quit, this, &MainWindow::Quit);
  connect(menu_, &MainMenu::speedChosen, this, &MainWindow::SetSpeed);
  connect(menu_, &MainMenu::levelTimeChosen, this, &MainWindow::SetLevelTime);
  connect(menu_, &MainMenu::offerLowResultsToggled, this, &MainWindow::ToggleLowResults);
  connect(menu_, &MainMenu::soundToggled, this, &MainWindow::ToggleSound);
  connect(menu_, &MainMenu::showRules, this, &MainWindow::ShowRules);
  connect(menu_, &MainMenu::showAbout, this, &MainWindow::ShowAbout);
  connect(&menu_->skin_menu(), &SkinMenu::chosen, this, &MainWindow::ApplySkin);
  // Sound is on by default for a player who hears the board rather than sees it.
  menu_->sound().setChecked(QAccessible::isActive());
  sound_ = new sound::SoundPlayer(QString::fromStdString(locations_.sound_folder),
                                  QString::fromStdString(locations_.sound_module), SoundOn(), this);
  // The window takes exactly the size of the menu bar and the board: it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  if (random == nullptr) {
    own_random_ = std::make_unique<engine::TimeSeededRandom>();
    random = own_random_.get();
  }
  game_ = std::make_unique<engine::Game>(*this, *random, locations_.data_folder);
  statistics_ = std::make_unique<engine::StatisticsLog>(locations_.data_folder, *this);
  game_->set_log(statistics_.get());
}

MainWindow::~MainWindow() {
  if (demonstrating_) qApp->removeEventFilter(this);
}

AdviceRunner& MainWindow::advice() {
  if (advice_ == nullptr) {
    advice_ = new AdviceRunner(this);
    connect(advice_, &AdviceRunner::ranked, this, &MainWindow::OnRanked);
    connect(advice_, &AdviceRunner::reviewed, this, [this](const engine::GameReview& review) {
      review_window().Show(review);
      review_window().exec();  // modal, and the clock paused, as for the results
    });
  }
  return *advice_;
}

ReviewWindow& MainWindow::review_window() {
  if (review_window_ == nullptr) review_window_ = new ReviewWindow(this);
  return *review_window_;
}

int MainWindow::hint_column() const { return board_->hint(); }

ResultsWindow& MainWindow::results_window() {
  // Made when first wanted: most games start without ever showing it.
  if (results_window_ == nullptr) results_window_ = new ResultsWindow(game_->results(), this);
  return *results_window_;
}

RulesWindow& MainWindow::rules_window() {
  if (rules_window_ == nullptr) rules_window_ = new RulesWindow(this);
  return *rules_window_;
}

StatisticsWindow& MainWindow::statistics_window() {
  if (statistics_window_ == nullptr) {
    statistics_window_ =
        new StatisticsWindow(statistics_->file(), storage::kStandardLevelTime, dialogs_, this);
    statistics_window_->SetHintedFile(&statistics_->hinted_file());
  }
  return *statistics_window_;
}

const std::vector<QAction*>& MainWindow::skin_items() const { return menu_->skin_menu().items(); }

bool MainWindow::paused() const { return clock_->paused(); }

bool MainWindow::players_pause() const { return clock_->players_pause(); }

// ---- Start-up and shut-down ----

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) {  // restoring from minimised is not a first show
    clock_->SetAway(Away());
    return;
  }
  shown_ = true;
  FirstShow();
}

void MainWindow::FirstShow() {
  // Its frame, at least its size hint, in the middle of the primary screen.
  CentreOnScreen(*this, frameGeometry().size().expandedTo(sizeHint()));

  std::vector<skins::FoundSkin> skins;
  CatchForDispatch([&] { skins = skins::DiscoverSkinsIn(locations_.skin_folders); });
  if (skins.empty()) {
    dialogs_.Error(this, tr("Ни одного скина не найдено!"));
    start_failed_ = true;
    // Closing the only window ends the program once its event loop runs (or at once, if it is
    // running already).
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  menu_->skin_menu().Fill(std::move(skins), InstalledLanguage());
  ApplySkin(menu_->skin_menu().items().front());

  for (int column = 1; column <= board::kColumns; ++column) {
    ShowBankPicture(board::ColumnMarkName(column), board::kEmptyMarkPicture);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Not while a completed column waits, as no other input is taken then.
  if (game_->waiting()) {
    event->ignore();
    return;
  }
  if (rules_window_ != nullptr) rules_window_->close();
  QMainWindow::closeEvent(event);
}

// ---- Skins ----

void MainWindow::ApplySkin(QAction* item) {
  if (Busy()) return;
  CatchForDispatch([&] {
    const skins::FoundSkin* skin = menu_->skin_menu().SkinOf(item);
    if (skin == nullptr) return;
    const QString refusal =
        LoadSkin(*skin, *bank_, *board_, devicePixelRatioF(), InstalledLanguage());
    if (!refusal.isEmpty()) {
      dialogs_.Error(this, refusal);
      return;
    }
    menu_->skin_menu().Check(item);
  });
}

// ---- Commands ----

bool MainWindow::Busy() const { return engine_depth_ > 0 || game_->waiting(); }

template <typename Command>
std::optional<engine::Outcome> MainWindow::Play(Command command) {
  // A command that shows a box must not be re-entered from the box's own event loop.
  if (engine_depth_ > 0) return std::nullopt;
  ++engine_depth_;
  std::optional<engine::Outcome> outcome;
  CatchForDispatch([&] { outcome = command(); });
  --engine_depth_;
  FollowClock();
  // An error ended it: its box is what the player is told.
  if (!outcome) {
    CardChanged();
    return outcome;
  }
  if (outcome->placed() || outcome->new_board || outcome->game_over || outcome->dealt != 0) {
    CardChanged();
  }
  if (outcome->result_entered) result_entered_ = true;
  if (outcome->wait_ms > 0) {
    // The completed column stays in view; the move is told once it is emptied.
    wait_timer_->start(outcome->wait_ms);
    sound_->After(*outcome);
    return outcome;
  }
  sound_->After(*outcome);
  board_->announcer().Announce(outcome->loaded ? MoveNarration::Loaded(*outcome, windowTitle(),
                                                                       game_->level_time_in_play(),
                                                                       game_->next_level_time())
                                               : MoveNarration::After(*outcome, windowTitle()));
  return outcome;
}

void MainWindow::FollowClock() {
  if (game_->clock_running() == clock_->running()) return;
  if (game_->clock_running()) {
    clock_->SetAway(Away());  // the window went away while the clock stood: it pauses at once
    clock_->Start();
  } else {
    clock_->Stop();
  }
}

void MainWindow::ColumnClick(int column) {
  // During a completed column's wait the rules refuse the press, and it is told.
  if (engine_depth_ > 0) {
    sound_->Nothing();
    return;
  }
  // A column that takes no card says why, to a screen reader alone.
  if (clock_->paused()) {  // the board is covered: nothing is placed blind
    sound_->Nothing();
    board_->announcer().Announce(PausedKeyText());
    return;
  }
  const std::optional<engine::Outcome> outcome = Play([&] { return game_->PlaceCard(column); });
  if (!outcome) return;
  sound_->Refused(outcome->refusal, column);
  board_->announcer().Announce(RefusalText(outcome->refusal, column));
}

void MainWindow::OnClockTick() {
  if (clock_->paused()) return;
  Play([&] { return game_->ClockTick(); });
}

void MainWindow::NewGame() {
  if (Busy()) return;
  clock_->EndPause();
  Play([&] { return game_->StartNewGame(); });
}

void MainWindow::EndGame() {
  if (Busy()) return;
  clock_->EndPause();
  const std::optional<engine::Outcome> outcome = Play([&] { return game_->EndGame(); });
  if (outcome) board_->announcer().Announce(RefusalText(outcome->refusal, 0));
}

void MainWindow::LoadGame() {
  // A paused game has a clock, and a game whose clock runs is not replaced by the saved one.
  if (Busy()) return;
  Play([&] { return game_->LoadSavedGame(); });
}

// ---- The advisor ----

void MainWindow::CardChanged() {
  // A ranking on its way is for a card that has gone: the advisor stops.
  if (ranking_asked_) advice_->Cancel();
  ++card_serial_;
  ranking_.clear();
  ranking_asked_ = false;
  hint_index_ = -1;
  hint_wanted_ = false;
  board_->ShowHint(0);
}

void MainWindow::AskAdvisor() {
  if (ranking_serial_ == card_serial_ && !ranking_.empty()) {
    OnRanked(card_serial_, ranking_);
    return;
  }
  if (ranking_asked_) return;
  ranking_asked_ = true;
  advice().Rank(engine::PositionOf(game_->state()), card_serial_);
}

void MainWindow::OnRanked(int question, const std::vector<engine::ColumnValue>& ranking) {
  if (question != card_serial_) return;
  ranking_asked_ = false;
  if (ranking_serial_ != question) hint_index_ = -1;
  ranking_ = ranking;
  ranking_serial_ = question;
  if (hint_wanted_) RevealHint();
  if (demonstration_move_wanted_) PlaceDemonstrationCard();
}

void MainWindow::Hint() {
  if (Busy()) return;
  if (clock_->paused()) {  // the board is covered: nothing of it is shown
    sound_->Nothing();
    board_->announcer().Announce(PausedKeyText());
    return;
  }
  if (!game_->active() || game_->state().current_kind == 0) {
    sound_->Nothing();
    board_->announcer().Announce(RefusalText(engine::Refusal::kNoGame, 0));
    return;
  }
  hint_wanted_ = true;
  AskAdvisor();
}

void MainWindow::RevealHint() {
  hint_wanted_ = false;
  if (ranking_.empty() || Busy() || clock_->paused()) return;
  hint_index_ = (hint_index_ + 1) % static_cast<int>(ranking_.size());
  const int column = ranking_[static_cast<std::size_t>(hint_index_)].column;
  game_->CountHint();
  board_->ShowHint(column);
  board_->announcer().Announce(
      HintText(column, engine::ReasonFor(engine::PositionOf(game_->state()), column)));
}

int MainWindow::DemonstrationInterval() const { return speed_ == 1 ? 400 : 1000; }

void MainWindow::ToggleDemonstration() {
  if (demonstrating_) {
    StopDemonstration(true);
    return;
  }
  if (Busy()) return;
  if (clock_->paused()) {
    sound_->Nothing();
    board_->announcer().Announce(PausedKeyText());
    return;
  }
  if (!game_->active()) NewGame();
  if (!game_->active()) return;
  demonstrating_ = true;
  menu_->demonstration().setChecked(true);
  board_->ShowDemonstration(true);
  qApp->installEventFilter(this);
  demonstration_timer_->start(DemonstrationInterval());
  board_->announcer().Announce(tr("Демонстрация: любая клавиша — стоп"));
}

void MainWindow::OnDemonstrationTick() {
  if (!demonstrating_) return;
  if (!game_->active()) {
    StopDemonstration(false);
    return;
  }
  // A box of the rules, the column's wait or a pause: the demonstration waits with the player.
  if (Busy() || clock_->paused() || QApplication::activeModalWidget() != nullptr) return;
  demonstration_move_wanted_ = true;
  AskAdvisor();
}

void MainWindow::PlaceDemonstrationCard() {
  demonstration_move_wanted_ = false;
  if (!demonstrating_ || ranking_.empty() || Busy() || clock_->paused()) return;
  const int column = ranking_.front().column;
  Play([&] { return game_->PlaceCard(column, engine::Game::Hand::kDemonstration); });
  if (demonstrating_ && !game_->active()) StopDemonstration(false);
}

void MainWindow::StopDemonstration(bool say) {
  if (!demonstrating_) return;
  demonstrating_ = false;
  demonstration_move_wanted_ = false;
  demonstration_timer_->stop();
  qApp->removeEventFilter(this);
  menu_->demonstration().setChecked(false);
  board_->ShowDemonstration(false);
  if (!say) return;
  // A move of its own still under way (a completed column in view) is told when it ends, and
  // the stop after it, where the game then stands.
  if (game_->waiting()) {
    stopped_untold_ = true;
    return;
  }
  board_->announcer().Announce(StoppedText());
}

QString MainWindow::StoppedText() const {
  return tr("Демонстрация остановлена") + QLatin1String(". ") + StandingText();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!demonstrating_) return QMainWindow::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
      type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
    return false;
  }
  // A box's keys and clicks are the box's: the demonstration goes on once it is closed.
  if (QApplication::activeModalWidget() != nullptr) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    // A modifier alone presses nothing.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta:
      case Qt::Key_AltGr:
        return false;
      default:
        break;
    }
  }
  // Taken here, so that no shortcut runs: the key press that follows stops the demonstration.
  if (type == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  StopDemonstration(true);
  return true;
}

void MainWindow::ShowReview() {
  if (Busy()) return;
  if (game_->active() || game_->played().empty()) {
    sound_->Nothing();
    dialogs_.Info(this, tr("Разбор игры появится, когда игра будет закончена."));
    return;
  }
  advice().Review(game_->played());
}

// ---- The player's pause ----

bool MainWindow::Away() const { return !isActiveWindow() || isMinimized() || !isVisible(); }

void MainWindow::TogglePause() {
  if (Busy()) return;
  if (!clock_->TogglePlayersPause()) {
    // No clock to hold: said so, to a screen reader alone.
    sound_->Nothing();
    board_->announcer().Announce(NothingToPauseText(game_->active()));
    return;
  }
  sound_->Paused(clock_->players_pause());
  if (clock_->players_pause()) {
    // The cover that takes a column's focus says it itself, as what now has the focus.
    if (focusWidget() != &board_->pause_cover()) {
      //: Said by the screen reader as the player pauses the game: the state ("Paused"), where
      //: ui::PauseCover's «Пауза» is the heading on the board.
      board_->announcer().Announce(tr("Пауза"));
    }
    return;
  }
  //: Said as a pause ends, before where the game stands.
  board_->announcer().Announce(tr("Игра продолжается") + QLatin1String(". ") + StandingText());
}

QString MainWindow::StandingText() const {
  return MoveNarration::Standing(game_->standing(), windowTitle());
}

void MainWindow::SayStanding() {
  if (Busy()) return;
  // The covered board is not read out during a pause.
  board_->announcer().Announce(clock_->paused() ? PausedKeyText() : StandingText());
}

void MainWindow::ShowPause() {
  // Back from the window's own pause (the rules or the results closed, the window restored or
  // active again): where the game stands. The player's pause says so as it ends.
  const bool back = shown_paused_ && !clock_->paused() && !shown_players_pause_;
  shown_paused_ = clock_->paused();
  shown_players_pause_ = clock_->players_pause();
  if (back && !Busy()) board_->announcer().Announce(StandingText());
  board_->ShowPause(clock_->paused(), clock_->players_pause());
  menu_->pause_item().setEnabled(clock_->can_pause());
  menu_->pause_item().setChecked(clock_->players_pause());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The pause item is disabled while no clock runs, so its keys come here instead: P still
  // says why nothing paused.
  // Under a Russian layout the P key types «з»: it pauses all the same.
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier && !event->isAutoRepeat() &&
      (key == Qt::Key_P || key == Qt::Key_Pause || key == kCyrillicZe)) {
    TogglePause();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
    clock_->SetAway(Away());
  }
}

void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  clock_->SetAway(Away());
}

// ---- Settings, results, rules, quitting ----

void MainWindow::SetSpeed(int speed) {
  if (Busy() || speed < 1 || speed > 3) return;
  speed_ = speed;
  if (demonstrating_) demonstration_timer_->setInterval(DemonstrationInterval());
  menu_->speeds().Check(menu_->speeds().items()[static_cast<std::size_t>(speed - 1)]);
  game_->SetAnimationSpeed(speed);
}

void MainWindow::SetLevelTime(int level_time) {
  game_->SetLevelTime(level_time);
  menu_->CheckLevelTime(game_->next_level_time());
}

void MainWindow::ToggleLowResults() {
  menu_->offer_low_results().setChecked(!menu_->offer_low_results().isChecked());
  game_->set_offer_results_below_15000(OffersResultsBelow15000());
}

void MainWindow::ToggleSound() {
  menu_->sound().setChecked(!menu_->sound().isChecked());
  sound_->SetOn(SoundOn());
}

bool MainWindow::SoundOn() const { return menu_->sound().isChecked(); }

bool MainWindow::OffersResultsBelow15000() const { return menu_->offer_low_results().isChecked(); }

void MainWindow::ShowResults() {
  if (Busy()) return;
  results_window().StartAtNewestRow(std::exchange(result_entered_, false));
  results_window().exec();  // modal: the window is away meanwhile, and its pause holds the clock
}

void MainWindow::ShowStatistics() {
  if (Busy()) return;
  statistics_window().SetLevelTime(game_->level_time_in_play());
  statistics_window().exec();  // modal, and the clock paused, as for the results
}

void MainWindow::Quit() { close(); }

void MainWindow::ShowRules() {
  if (Busy()) return;
  RulesWindow& rules = rules_window();
  rules.show();
  rules.raise();
  rules.activateWindow();
}

void MainWindow::ShowAbout() {
  if (Busy()) return;
  dialogs_.Info(this, AboutText());
}

// ---- engine::BoardView ----

void MainWindow::ShowBankPicture(std::string_view element, int bank_index) {
  board_->ShowBankPicture(element, bank_index);
}

void MainWindow::CopyPicture(std::string_view from, std::string_view to) {
  board_->CopyPicture(from, to);
}

void MainWindow::ClearPicture(std::string_view element) { board_->ClearPicture(element); }

void MainWindow::SetText(std::string_view element, std::string_view text) {
  board_->Text(element).SetText(FromUtf8(text));
}

void MainWindow::ShowClock(int seconds, int level_time) {
  board_->Text(board::kTimeLeft).SetText(FromUtf8(engine::ClockText(seconds, level_time)));
  board_->time_bar().SetClock(seconds, level_time);
}

void MainWindow::SetCurrentCard(int kind) { board_->SetCurrentCard(kind); }

void MainWindow::SetColumnState(int column, const engine::Column& state) {
  board_->SetColumnState(column, state);
}

void MainWindow::SetCaption(std::string_view caption) { setWindowTitle(FromUtf8(caption)); }

void MainWindow::SetTimeBarProgress(int progress) { board_->time_bar().SetProgress(progress); }

void MainWindow::Repaint() { repaint(); }

void MainWindow::BeforeBox(const engine::Outcome& so_far) {
  // The card just placed is no longer the one to place, though no other has come: the card's
  // element is not read as it while the box is open.
  if (so_far.placed() && so_far.dealt == 0) board_->SetCurrentCard(0);
  sound_->BeforeBox(so_far);
  board_->announcer().Announce(MoveNarration::BeforeBox(so_far));
}

// The rules stop their clock before any box of theirs: no tick comes while it is open.
void MainWindow::ShowInfo(std::string_view text) {
  FollowClock();
  dialogs_.Info(this, FromUtf8(text));
}

void MainWindow::ShowError(std::string_view text) {
  FollowClock();
  dialogs_.Error(this, FromUtf8(text));
}

std::optional<std::string> MainWindow::AskName() {
  FollowClock();
  const std::optional<QString> name = dialogs_.AskName(this);
  if (!name) return std::nullopt;
  return name->toUtf8().toStdString();
}

std::string MainWindow::Translate(const char* context, const char* source, int count) const {
  return TranslateMarked(context, source, count);
}

}  // namespace ui
