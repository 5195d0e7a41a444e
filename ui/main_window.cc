// The main window: the menus, the clock, the skins, and the display the rules engine draws on.
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "board/board.h"
#include "imaging/color.h"
#include "skins/colors.h"
#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "storage/file_error.h"
#include "ui/announcer.h"
#include "ui/board_accessibility.h"
#include "ui/board_widget.h"
#include "ui/input_blocker.h"
#include "ui/pause_cover.h"
#include "ui/picture_element.h"
#include "ui/results_window.h"
#include "ui/rules_window.h"
#include "ui/text_element.h"
#include "ui/time_bar.h"
#include "ui/vimbo_application.h"

namespace ui {

namespace {

// How long after the window's own pause ends a click on the board is taken as the one that
// brought the window back.
constexpr int kResumeGraceMs = 400;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Skin names are file names: bytes of the file system's encoding.
QString FileNameText(const std::string& name) { return QFile::decodeName(name.c_str()); }

// A skin's caption in its menu: a literal "&" doubled so that it shows as written, and an access
// key on the first letter or digit that no earlier item of the menu took.
QString SkinCaption(const QString& name, QString& keys_taken) {
  QString caption;
  bool marked = false;
  for (const QChar c : name) {
    if (!marked && c.isLetterOrNumber() && !keys_taken.contains(c.toLower())) {
      keys_taken += c.toLower();
      caption += '&';
      marked = true;
    }
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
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
  setObjectName("mainWindow");
  setWindowTitle(QString::fromUtf8(kCaption));
  board_ = new BoardWidget(this);
  setCentralWidget(board_);
  connect(board_, &BoardWidget::columnClicked, this, [this](int column) {
    // The click that brings the window back from its own pause only brings it back: it was
    // aimed at a covered board.
    if (resumed_.isValid() && resumed_.elapsed() < kResumeGraceMs) return;
    ColumnClick(column);
  });
  connect(board_, &BoardWidget::columnActivated, this, &MainWindow::ColumnClick);
  connect(&board_->pause_cover(), &PauseCover::clicked, this, [this] {
    if (players_pause_) TogglePause();
  });
  // Keys 1 to 4, on the main row or the keypad, drop the card as a click on that column does.
  for (int column = 1; column <= board::kColumns; ++column) {
    const auto key = static_cast<Qt::Key>(Qt::Key_1 + column - 1);
    for (const QKeySequence& keys : {QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)}) {
      connect(new QShortcut(keys, this), &QShortcut::activated, this,
              [this, column] { ColumnClick(column); });
    }
  }
  CreateMenus();
  // F10 opens the first menu, as on the Linux desktops.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
    QMenuBar* bar = menuBar();
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  // The window takes exactly the size of the menu bar and the board: it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  clock_ = new QTimer(this);
  clock_->setObjectName("clock");
  clock_->setInterval(1000);
  clock_->setTimerType(Qt::PreciseTimer);
  connect(clock_, &QTimer::timeout, this, &MainWindow::OnClockTick);

  if (random == nullptr) {
    own_random_ = std::make_unique<engine::ClockRandom>();
    random = own_random_.get();
  }
  game_ = std::make_unique<engine::Game>(*this, *random, locations_.data_folder);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const char* caption,
                             std::function<void()> handler, bool checkable) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  item->setCheckable(checkable);
  connect(item, &QAction::triggered, this,
          [item, checkable, handler = std::move(handler)](bool now) {
            // Qt flips a check mark on a click by itself; the marks are the handlers' to set.
            if (checkable) item->setChecked(!now);
            handler();
          });
  return item;
}

void MainWindow::CreateMenus() {
  // Every caption carries its access key ("&"), none alike in one menu; the desktops' usual
  // shortcuts where the game has none of its own.
  QMenuBar* bar = menuBar();
  bar->setObjectName("menuBar");
  auto submenu = [](QMenu* menu, const char* name) {
    menu->setObjectName(name);
    return menu;
  };

  QMenu* game = submenu(bar->addMenu(QString::fromUtf8("&Игра")), "gameMenu");
  AddItem(game, "newGame", "&Новая", [this] { NewGame(); })->setShortcut(QKeySequence(Qt::Key_F2));
  AddItem(game, "endGame", "&Закончить", [this] {
    EndGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  pause_item_ = AddItem(
      game, "pause", "&Пауза", [this] { TogglePause(); }, true);
  pause_item_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  pause_item_->setEnabled(false);
  game->addSeparator();
  AddItem(game, "loadGame", "За&грузить", [this] {
    LoadGame();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  game->addSeparator();
  AddItem(game, "showResults", "&Результаты...", [this] {
    ShowResults();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  game->addSeparator();
  AddItem(game, "quit", "&Выход", [this] { Quit(); })->setShortcut(QKeySequence::Quit);

  QMenu* settings = submenu(bar->addMenu(QString::fromUtf8("&Настройки")), "settingsMenu");
  QMenu* animation = submenu(settings->addMenu(QString::fromUtf8("&Анимация")), "animationMenu");
  const std::pair<const char*, const char*> speeds[] = {{"speedVeryFast", "&Очень быстро"},
                                                        {"speedNormal", "&Нормально"},
                                                        {"speedSlow", "&Медленно"}};
  for (int speed = 1; speed <= 3; ++speed) {
    const auto [name, caption] = speeds[speed - 1];
    speed_items_.push_back(AddItem(
        animation, name, caption, [this, speed] { SetSpeed(speed); }, true));
  }
  speed_items_[1]->setChecked(true);
  skin_menu_ = submenu(settings->addMenu(QString::fromUtf8("&Скин")), "skinMenu");
  record_low_results_ = AddItem(
      settings, "recordLowResults", "&Заносить в таблицу результаты меньше 15000",
      [this] { ToggleLowResults(); }, true);
  record_low_results_->setChecked(true);

  QMenu* help = submenu(bar->addMenu(QString::fromUtf8("&Справка")), "helpMenu");
  AddItem(help, "showRules", "&Правила игры...", [this] {
    ShowRules();
  })->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddItem(help, "showAbout", "&Об игре...", [this] { ShowAbout(); });
}

ResultsWindow& MainWindow::results_window() {
  // Made when first wanted: most games start without ever showing it.
  if (results_window_ == nullptr) results_window_ = new ResultsWindow(game_->results(), this);
  return *results_window_;
}

RulesWindow& MainWindow::rules_window() {
  if (rules_window_ == nullptr) rules_window_ = new RulesWindow(this);
  return *rules_window_;
}

// ---- Start-up and shut-down ----

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) {  // restoring from minimised is not a first show
    UpdatePause();
    return;
  }
  shown_ = true;
  FirstShow();
}

void MainWindow::FirstShow() {
  // The middle of the primary screen, never off its top-left corner.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize size = frameGeometry().size().expandedTo(sizeHint());
  move(std::max(0, screen.x() + (screen.width() - size.width()) / 2),
       std::max(0, screen.y() + (screen.height() - size.height()) / 2));

  CatchForDispatch([&] { skins_ = skins::DiscoverSkinsIn(locations_.skin_folders); });
  if (skins_.empty()) {
    dialogs_.Error(this, QString::fromUtf8("Ни одного скина не найдено!"));
    start_failed_ = true;
    // Closing the only window ends the program once its event loop runs (or at once, if it is
    // running already).
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  if (skins_.size() > static_cast<std::size_t>(kMaxSkinItems)) skins_.resize(kMaxSkinItems);
  QString keys_taken;
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    QAction* item = skin_menu_->addAction(SkinCaption(FileNameText(skins_[i].name), keys_taken));
    item->setObjectName(QString("skin%1").arg(i + 1));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item](bool now) {
      item->setChecked(!now);  // the marks are ApplySkin's to set
      ApplySkin(item);
    });
    skin_items_.push_back(item);
  }
  skin_items_.front()->setChecked(true);
  ApplySkin(skin_items_.front());

  for (int column = 1; column <= board::kColumns; ++column) {
    ShowBankPicture(board::ColumnMarkName(column), board::kEmptyMarkPicture);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (rules_window_ != nullptr) rules_window_->close();
  QMainWindow::closeEvent(event);
}

// ---- Skins ----

void MainWindow::ApplySkin(QAction* item) {
  if (engine_depth_ > 0) return;
  CatchForDispatch([&] {
    // Each item stands for the skin it was made for, in the folder it was found in; its caption,
    // with its access key, is only for show.
    const auto position = std::find(skin_items_.begin(), skin_items_.end(), item);
    if (position == skin_items_.end()) return;
    const skins::FoundSkin& skin = skins_[static_cast<std::size_t>(position - skin_items_.begin())];
    const std::string& folder = skin.folder;
    const std::optional<std::string> path = skins::FindDescriptor(folder, skin.name);
    if (!path) {
      dialogs_.Error(this, QString::fromUtf8("Скина не существует."));
      return;
    }
    // A descriptor that exists but cannot be read is an unexpected error, not a broken skin.
    const skins::DescriptorReading reading = skins::ReadDescriptor(*path);
    if (reading.error != 0) {
      throw storage::FileError(reading.error, storage::FileError::Operation::kRead, *path);
    }
    if (!reading.descriptor) {
      dialogs_.Error(this, QString::fromUtf8("Ошибка в скине."));
      return;
    }

    for (QAction* skin_item : skin_items_) skin_item->setChecked(skin_item == item);
    const skins::SkinColors colors =
        imaging::LoadSkinPictures(*bank_, folder, *reading.descriptor, devicePixelRatioF());
    ShowBankPicture(board::kBackground, board::kBackgroundPicture);
    // What the board shows is shown again in the new skin, so that no picture of the old one
    // (a mark, a card) is left on the new board.
    for (const auto& [element, bank_index] : shown_pictures_) {
      board_->Picture(element).SetPicture(bank_->at(static_cast<std::size_t>(bank_index)).image());
    }
    using imaging::ColorFromNumber;
    board_->Text(board::kTimeLeft).SetColor(ColorFromNumber(colors.time));
    board_->Text(board::kScore).SetColor(ColorFromNumber(colors.point));
    board_->Text(board::kCardsLeft).SetColor(ColorFromNumber(colors.amount_cards));
    board_->time_bar().SetBackColor(ColorFromNumber(colors.progress_back));
    board_->time_bar().SetForeColor(ColorFromNumber(colors.progress_front));
    board_->pause_cover().SetColors(ColorFromNumber(colors.progress_back),
                                    ColorFromNumber(colors.point));
  });
}

// ---- Commands ----

template <typename Operation>
void MainWindow::RunEngine(Operation operation) {
  // A placement that waits out its pause or shows a box must not be re-entered.
  if (engine_depth_ > 0) return;
  ++engine_depth_;
  narration_.Begin();
  const bool finished = CatchForDispatch(operation);
  --engine_depth_;
  // An error ended it: its box is what the player is told.
  const QString spoken = narration_.End();
  if (finished) board_->announcer().Announce(spoken);
}

void MainWindow::ColumnClick(int column) {
  if (paused_) return;  // the board is covered: nothing is placed blind
  RunEngine([&] { game_->PlaceCard(column); });
}

void MainWindow::OnClockTick() {
  if (paused_) return;
  // The first tick after a pause came after the rest of the second the pause began in.
  if (clock_->interval() != 1000) clock_->setInterval(1000);
  RunEngine([&] { game_->ClockTick(); });
}

void MainWindow::NewGame() {
  if (engine_depth_ > 0) return;
  DropPause();
  RunEngine([&] { game_->StartNewGame(); });
}

void MainWindow::EndGame() {
  if (engine_depth_ > 0) return;
  DropPause();
  RunEngine([&] { game_->EndGame(); });
}

void MainWindow::LoadGame() {
  // A paused game has a clock, and a game whose clock runs is not replaced by the saved one.
  RunEngine([&] { game_->LoadSavedGame(); });
}

// ---- Pause ----

bool MainWindow::Away() const { return !isActiveWindow() || isMinimized() || !isVisible(); }

void MainWindow::TogglePause() {
  if (engine_depth_ > 0 || (!paused_ && !clock_->isActive())) return;
  players_pause_ = !players_pause_;
  UpdatePause();
  board_->announcer().Announce(players_pause_ ? QString::fromUtf8("Пауза")
                                              : QString::fromUtf8("Игра продолжается"));
}

void MainWindow::UpdatePause() {
  const bool wanted = players_pause_ || Away();
  if (wanted && !paused_ && clock_->isActive()) {
    // The rest of the second under way is kept: pausing gains the player no time.
    paused_remaining_ms_ = clock_->remainingTime();
    clock_->stop();
    paused_ = true;
    board_->pause_cover().show();
    board_->pause_cover().raise();
  } else if (!wanted && paused_) {
    paused_ = false;
    board_->pause_cover().hide();
    resumed_.start();
    clock_->start(std::clamp(paused_remaining_ms_, 1, 1000));
  }
  if (!paused_) players_pause_ = false;  // nothing to pause: no clock runs
  board_->pause_cover().SetPlayersPause(players_pause_);
  pause_item_->setEnabled(paused_ || clock_->isActive());
  pause_item_->setChecked(players_pause_);
}

void MainWindow::DropPause() {
  players_pause_ = false;
  if (paused_) {
    paused_ = false;
    board_->pause_cover().hide();
    clock_->start(1000);
  }
  UpdatePause();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
    UpdatePause();
  }
}

void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  UpdatePause();
}

void MainWindow::SetSpeed(int speed) {
  if (engine_depth_ > 0 || speed < 1 || speed > 3) return;
  for (int n = 1; n <= 3; ++n) speed_items_[n - 1]->setChecked(n == speed);
  game_->SetAnimationSpeed(speed);
}

void MainWindow::ToggleLowResults() {
  record_low_results_->setChecked(!record_low_results_->isChecked());
}

void MainWindow::ShowResults() {
  if (engine_depth_ > 0) return;
  results_window().exec();  // modal; the clock goes on meanwhile
}

void MainWindow::Quit() { close(); }

void MainWindow::ShowRules() {
  RulesWindow& rules = rules_window();
  rules.show();
  rules.raise();
  rules.activateWindow();
}

void MainWindow::ShowAbout() {
  if (engine_depth_ > 0) return;
  dialogs_.Info(this, QString::fromUtf8(VIMBO21_CREDITS "\r\nСайт: " VIMBO21_SITE
                                                        "\r\nE-mail: " VIMBO21_EMAIL));
}

// ---- engine::BoardView ----

void MainWindow::ShowBankPicture(std::string_view element, int bank_index) {
  board_->Picture(element).SetPicture(bank_->at(static_cast<std::size_t>(bank_index)).image());
  shown_pictures_.insert_or_assign(std::string(element), bank_index);
}

void MainWindow::CopyPicture(std::string_view from, std::string_view to) {
  board_->Picture(to).SetPicture(board_->Picture(from).picture());
  const auto source = shown_pictures_.find(from);
  if (source != shown_pictures_.end()) {
    shown_pictures_.insert_or_assign(std::string(to), source->second);
  } else {
    shown_pictures_.erase(std::string(to));
  }
}

void MainWindow::ClearPicture(std::string_view element) {
  board_->Picture(element).SetPicture(QImage());
  shown_pictures_.erase(std::string(element));
}

void MainWindow::SetText(std::string_view element, std::string_view text) {
  const QString shown = FromUtf8(text);
  board_->Text(element).SetText(shown);
  if (element == board::kTimeLeft) {
    board_->time_bar().SetTimeLeft(shown);
    narration_.TimeLeftChanged(shown);
  } else if (element == board::kScore) {
    narration_.ScoreChanged(shown);
  }
}

void MainWindow::SetCurrentCard(int kind) {
  board_->SetCurrentCard(kind);
  narration_.CardChanged(kind);
}

void MainWindow::SetColumnState(int column, const engine::ColumnState& state) {
  board_->SetColumnState(column, state);
  narration_.ColumnChanged(column, state);
}

void MainWindow::SetCaption(std::string_view caption) {
  setWindowTitle(FromUtf8(caption));
  narration_.CaptionChanged(windowTitle());
}

void MainWindow::SetTimeBarProgress(int progress) { board_->time_bar().SetProgress(progress); }

void MainWindow::Repaint() { repaint(); }

void MainWindow::StartClock() {
  clock_->start(1000);
  UpdatePause();  // the window went away while the clock stood: it pauses at once
}

void MainWindow::StopClock() {
  clock_->stop();
  if (paused_) {  // the clock a pause held is gone
    paused_ = false;
    board_->pause_cover().hide();
  }
  UpdatePause();
}

// A paused clock still runs as far as the rules know: a game under way is under way.
bool MainWindow::ClockRunning() const { return clock_->isActive() || paused_; }

void MainWindow::Wait(int milliseconds) { WaitWithoutInput(milliseconds); }

void MainWindow::ShowInfo(std::string_view text) {
  narration_.BoxShown();
  dialogs_.Info(this, FromUtf8(text));
}

void MainWindow::ShowError(std::string_view text) {
  narration_.BoxShown();
  dialogs_.Error(this, FromUtf8(text));
}

std::optional<std::string> MainWindow::AskName() {
  narration_.BoxShown();
  const std::optional<QString> name = dialogs_.AskName(this);
  if (!name) return std::nullopt;
  return name->toUtf8().toStdString();
}

bool MainWindow::RecordsBelow15000() const { return record_low_results_->isChecked(); }

}  // namespace ui
