// The main window: the board's layout, the menus, the clock, the skins, and the display the
// rules engine draws on.
#include "ui/unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "skins/skin.h"
#include "storage/file_error.h"
#include "storage/file_system.h"
#include "ui/gauge.h"
#include "ui/input_blocker.h"
#include "ui/picture_element.h"
#include "ui/points.h"
#include "ui/rules_window.h"
#include "ui/text_element.h"
#include "ui/vimbo_application.h"

namespace ui {

namespace {

constexpr int kClientWidth = 486;
constexpr int kClientHeight = 350;
constexpr int kSlotWidth = 73;
constexpr int kSlotHeight = 107;
// Columns and rows are numbered from 1, so entry 0 is only filler here and in the two tables
// below. Columns stand 95 pixels apart; the fourth ends at 399 + 73 = 472, inside the 486 of the
// board.
constexpr int kColumnLeft[5] = {0, 114, 209, 304, 399};
// Rows from the second on start 25 pixels below the one before, while a slot is 107 high, so a
// card covers all but the top strip of the card under it. The fifth ends at 226 + 107 = 333, still
// inside the 350 of the board.
constexpr int kRowTop[6] = {0, 126, 151, 176, 201, 226};
// A mark is 89 wide against a slot's 73, so it starts 8 pixels further left to stand centred over
// its column: 114 - 8 = 106. Move these together with kColumnLeft.
constexpr int kMarkLeft[5] = {0, 106, 201, 296, 391};

// Colours until a skin sets them.
const QColor kDefaultGaugeBack(0x44, 0x11, 0x11);
const QColor kDefaultGaugeBar(0x74, 0x22, 0x22);

// Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x00111144 gives red 0x44,
// green 0x11, blue 0x11. The top byte is ignored.
QColor ColorFromNumber(std::uint32_t number) {  // 0x00BBGGRR
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

QString FromUtf8(std::string_view text) {
  // The length is passed on because a string_view need not end in a zero byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Skin names are file names: bytes of the file system's encoding.
QString FileNameText(const std::string& name) { return QFile::decodeName(name.c_str()); }
std::string FileNameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

// The order of construction matters: the game is given this window as the view it draws on, so the
// elements it reaches by name are created first, and the results window takes its data from the
// game, so it comes last.
TVimboForm::TVimboForm(std::string folder, Dialogs& dialogs, engine::RandomSource* random,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      folder_(std::move(folder)),
      dialogs_(dialogs),
      bank_(std::make_unique<PictureBank>()) {
  setObjectName("VimboForm");
  setWindowTitle(QString::fromUtf8(kCaption));
  CreateBoard();
  CreateMenus();
  // The window takes exactly the size of the menu bar and the board: it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The timer is only prepared here; it runs from StartClock to StopClock. Qt's default coarse
  // timers may be off by about 5 percent, which would show in a clock counting seconds, hence the
  // precise type.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(1000);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &TVimboForm::Timer1Timer);

  // A generator passed in stays the caller's. One made here is held in own_random_, because the
  // game is handed a reference to it and not the object itself.
  if (random == nullptr) {
    own_random_ = std::make_unique<engine::ClockRandom>();
    random = own_random_.get();
  }
  game_ = std::make_unique<engine::Game>(*this, *random, folder_);
  form2_ = new TForm2(game_->results(), this);
}

TVimboForm::~TVimboForm() = default;

// Builds the elements and files the pictures and texts under their names in pictures_ and texts_.
// The engine knows them by those names only, so renaming one here breaks the view calls that look
// it up.
void TVimboForm::CreateBoard() {
  auto* board = new QWidget(this);
  board->setObjectName("Board");
  board->setFixedSize(kClientWidth, kClientHeight);
  // The button-face colour shows wherever the background picture does not cover the board.
  QPalette palette = board->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  board->setPalette(palette);
  board->setAutoFillBackground(true);
  setCentralWidget(board);

  // Created bottom to top: a later element is drawn over an earlier one and takes the click.
  auto picture = [&](const std::string& name, PictureElement::Placement placement, QRect box) {
    // The board, as Qt parent, owns the element; the map just points to it. A name must be used
    // once, since a lookup by name gives back a single element.
    auto* element = new PictureElement(QString::fromStdString(name), placement, board);
    element->setGeometry(box);
    pictures_.emplace(name, element);
    return element;
  };
  // All five slots of a column report the same column number, so a click on any of its cards means
  // the column; the row is not passed on. The handler copies the number because it outlives this
  // call.
  auto slot = [&](int column, int row) {
    PictureElement* element =
        picture(engine::SlotName(column, row), PictureElement::Placement::kCentred,
                QRect(kColumnLeft[column], kRowTop[row], kSlotWidth, kSlotHeight));
    element->SetClickable(true);
    connect(element, &PictureElement::clicked, this, [this, column] { ColumnClick(column); });
  };
  auto text = [&](const std::string& name, TextElement::Fit fit, int pixel_height) {
    auto* element = new TextElement(QString::fromStdString(name), fit, pixel_height, board);
    texts_.emplace(name, element);
    return element;
  };

  // Being created first, the background lies beneath every other element of the board.
  picture("Image2", PictureElement::Placement::kTopLeft, QRect(0, 0, kClientWidth, kClientHeight))
      ->SetAutoSize(true);

  gauge_ = new TGauge("Gauge1", board);
  gauge_->setGeometry(11, 11, 219, 33);
  gauge_->SetMaxValue(engine::kLevelSeconds);
  gauge_->SetBackColor(kDefaultGaugeBack);
  gauge_->SetForeColor(kDefaultGaugeBar);

  slot(1, 1);
  TextElement* label7 = text("Label7", TextElement::Fit::kFixedCentred, 53);
  label7->Place(15, 232, 74, 72);
  label7->SetText("0");
  picture("Image1", PictureElement::Placement::kCentred, QRect(16, 60, kSlotWidth, kSlotHeight));
  for (int row = 2; row <= 5; ++row) slot(1, row);
  for (int row = 1; row <= 5; ++row) slot(2, row);
  TextElement* total = text("lbTotal", TextElement::Fit::kKeepRightEdge, 35);
  // For this fit the first number is the right edge, and the text grows to the left: a total 60
  // pixels wide starts at 471 - 60 = 411. The clock text below keeps its left edge at 89 instead.
  total->Place(471, 7);
  total->SetText("0");
  for (int row = 1; row <= 5; ++row) slot(3, row);
  for (int row = 1; row <= 5; ++row) slot(4, row);
  TextElement* time = text("lbTime", TextElement::Fit::kKeepLeftEdge, 35);
  time->Place(89, 7);
  time->SetText("0:00");
  for (int column = 1; column <= 4; ++column) {
    picture(engine::MarkName(column), PictureElement::Placement::kTopLeft,
            QRect(kMarkLeft[column], 54, 89, 56));
  }
}

// The caption is handed to Qt as it is, so a single "&" in it marks an access key. The handler
// takes no argument; Qt drops the checked state that the signal carries.
QAction* TVimboForm::AddItem(QMenu* menu, const char* name, const QString& caption,
                             void (TVimboForm::*handler)()) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void TVimboForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // The owner decides where the menu goes: under another menu if it is a QMenu, otherwise on the
  // menu bar. It must also be the parent, because addMenu does not take ownership of the menu.
  auto submenu = [&](QWidget* owner, const char* name, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), owner);
    menu->setObjectName(name);
    if (auto* parent_menu = qobject_cast<QMenu*>(owner)) {
      parent_menu->addMenu(menu);
    } else {
      bar->addMenu(menu);
    }
    return menu;
  };
  auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

  QMenu* n1 = submenu(bar, "N1", "Игра");
  AddItem(n1, "N2", QString::fromUtf8("Новая"), &TVimboForm::N2Click)
      ->setShortcut(QKeySequence(Qt::Key_F2));
  AddItem(n1, "N3", QString::fromUtf8("Закончить"), &TVimboForm::N3Click);
  separator(n1, "N14");
  AddItem(n1, "N13", QString::fromUtf8("Загрузить"), &TVimboForm::N13Click);
  separator(n1, "N5");
  AddItem(n1, "N4", QString::fromUtf8("Результаты..."), &TVimboForm::N4Click);
  separator(n1, "N8");
  AddItem(n1, "N7", QString::fromUtf8("Выход"), &TVimboForm::N7Click);

  QMenu* n16 = submenu(bar, "N16", "Настройки");
  QMenu* n15 = submenu(n16, "N15", "Анимация");
  // Check marks change only through the handlers: Qt's own flip on a click is not wanted, so the
  // items are made checkable but the handlers set every mark themselves (see SetAnimationSpeed).
  const std::pair<const char*, const char*> speeds[] = {
      {"speed1", "Очень быстро"}, {"speed2", "Нормально"}, {"speed3", "Медленно"}};
  // Paired with the captions above by position: entry i of one belongs to entry i of the other, so
  // both must be reordered together.
  void (TVimboForm::*speed_handlers[])() = {&TVimboForm::speed1Click, &TVimboForm::speed2Click,
                                            &TVimboForm::speed3Click};
  for (int i = 0; i < 3; ++i) {
    QAction* item = n15->addAction(QString::fromUtf8(speeds[i].second));
    item->setObjectName(speeds[i].first);
    item->setCheckable(true);
    // Marks the second speed at the start. It cannot go through SetAnimationSpeed, which calls the
    // game: the game is created only after the menus.
    item->setChecked(i == 1);
    // By the time this runs Qt has already flipped the mark, and now is the flipped state.
    // Restoring it first means a click that the handler ignores, as during a running engine
    // command, leaves the marks as they were. setChecked does not emit triggered, so this does not
    // call itself.
    connect(item, &QAction::triggered, this, [this, item, handler = speed_handlers[i]](bool now) {
      item->setChecked(!now);  // undo Qt's own flip
      (this->*handler)();
    });
  }
  skin_menu_ = submenu(n16, "N17", "Скин");
  n200001_ = n16->addAction(QString::fromUtf8("Заносить в таблицу результаты меньше 15000"));
  n200001_->setObjectName("N200001");
  n200001_->setCheckable(true);
  n200001_->setChecked(true);
  // A click on the checked item arrives with now false: the mark goes back to checked, then
  // N200001Click turns it off. The net effect is one flip, made by the handler.
  connect(n200001_, &QAction::triggered, this, [this](bool now) {
    n200001_->setChecked(!now);  // undo Qt's own flip
    N200001Click();
  });

  QMenu* n9 = submenu(bar, "N9", "Справка");
  AddItem(n9, "N11", QString::fromUtf8("&Правила игры..."), &TVimboForm::N11Click)
      ->setShortcut(QKeySequence(Qt::Key_F1));
  separator(n9, "N12");
  AddItem(n9, "N10", QString::fromUtf8("&Об игре..."), &TVimboForm::N10Click);
}

// Created on the first request and then kept, so later requests get the same window. The main
// window owns it.
RulesWindow& TVimboForm::rulesWindow() {
  if (rules_ == nullptr) {
    rules_ = new RulesWindow(this);
  }
  return *rules_;
}

// ---- Start-up and shut-down ----

void TVimboForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;  // the show handler runs once; restoring from minimised does not count
  // Set before FormShow is called, so that a show event arriving while it still runs does not
  // start it a second time.
  shown_ = true;
  FormShow();
}

void TVimboForm::FormShow() {
  // The middle of the primary screen, never off its top-left corner.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The frame may still be smaller than the layout will make it, so the larger of the two sizes is
  // taken in each direction.
  const QSize size = frameGeometry().size().expandedTo(sizeHint());
  // On a 1920 by 1080 screen at the origin, a window of 486 by 400 goes to 717, 340. On a screen
  // narrower than the window the halved difference is negative and 0 is used, which keeps the
  // title bar's left end in reach.
  move(std::max(0, screen.x() + (screen.width() - size.width()) / 2),
       std::max(0, screen.y() + (screen.height() - size.height()) / 2));

  std::vector<std::string> found;
  CatchForDispatch([&] { found = skins::DiscoverSkins(folder_); });
  // Everything below needs at least one skin: front() on an empty list is undefined.
  if (found.empty()) {
    dialogs_.Error(this, QString::fromUtf8("Ни одного скина не найдено!"));
    start_failed_ = true;
    // Closing the only window ends the program once its event loop runs (or at once, if it is
    // running already).
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  // Skins beyond the limit get no menu item; those found first are kept.
  if (found.size() > static_cast<std::size_t>(kMaxSkinItems)) found.resize(kMaxSkinItems);
  for (std::size_t i = 0; i < found.size(); ++i) {
    QString caption = FileNameText(skins::SkinName(found[i]));
    caption.replace("&", "&&");  // a literal "&" in a skin's name shows as written
    QAction* item = skin_menu_->addAction(caption);
    // The number in the name counts from 1 and follows the order in skin_items_: "_3" is
    // skin_items_[2]. ApplySkin reads it back to find the item to mark.
    item->setObjectName(QString("_%1").arg(i + 1));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item](bool now) {
      item->setChecked(!now);  // the marks are ApplySkin's to set
      ApplySkin(item);
    });
    skin_items_.push_back(item);
  }
  // Marked separately because ApplySkin moves the marks only after it has read the descriptor.
  skin_items_.front()->setChecked(true);
  ApplySkin(skin_items_.front());

  // Comes after ApplySkin, which fills the bank these pictures are taken from.
  for (int column = 1; column <= 4; ++column) {
    ShowBankPicture(engine::MarkName(column), engine::kEmptyMarkPicture);
  }
}

void TVimboForm::closeEvent(QCloseEvent* event) {
  // Tests the pointer instead of calling rulesWindow(), which would create the window merely to
  // close it.
  if (rules_ != nullptr) rules_->close();
  QMainWindow::closeEvent(event);
}

// ---- Skins ----

std::string TVimboForm::DescriptorPath(const QString& name) const {
  // The parts are joined without a separator, so folder_ must already end with one: "skins/" and
  // "Blue" give "skins/Blue.skn".
  const std::string exact = folder_ + FileNameBytes(name) + ".skn";
  if (storage::IsRegularFile(storage::FileSystem::Default(), exact)) return exact;
  // Discovery takes "*.skn" in any letter case, so "Name.SKN" must lead back to its file too.
  const QString wanted = name + ".skn";
  // Hidden files are listed too, so a skin whose file name begins with a dot can be found.
  const QStringList entries =
      QDir(FileNameText(folder_)).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return folder_ + FileNameBytes(entry);
  }
  // With no match the exact path is returned although no such file exists; ApplySkin then finds it
  // missing and tells the player.
  return exact;
}

// Checks everything before it changes anything: until the descriptor has been read, each way out
// leaves the marks, colours and pictures of the earlier skin in place. It is refused during an
// engine command, which may be drawing from the same bank.
void TVimboForm::ApplySkin(QAction* item) {
  if (engine_depth_ > 0) return;
  CatchForDispatch([&] {
    // The caption may carry a mark of an access key (ours escapes a literal "&" as "&&").
    QString name = item->text();
    if (const qsizetype amp = name.indexOf('&'); amp >= 0) name.remove(amp, 1);
    const std::string path = DescriptorPath(name);
    if (!storage::IsRegularFile(storage::FileSystem::Default(), path)) {
      dialogs_.Error(this, QString::fromUtf8("Скина не существует."));
      return;
    }
    // A descriptor that exists but cannot be read is an unexpected error, not a broken skin.
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
      std::fclose(file);
    } else {
      // errno still holds the reason fopen failed; another library call placed before this line
      // could overwrite it.
      throw storage::FileError(errno, storage::FileError::Operation::kRead, path);
    }
    const std::optional<skins::Descriptor> descriptor = skins::ReadDescriptor(path);
    if (!descriptor) {
      dialogs_.Error(this, QString::fromUtf8("Ошибка в скине."));
      return;
    }

    // "_3" gives 3 and so entry 2 of the list. A name without a number gives 0, which the range
    // check below turns away.
    const int index = item->objectName().mid(1).toInt();
    for (QAction* skin_item : skin_items_) skin_item->setChecked(false);
    if (index >= 1 && index <= static_cast<int>(skin_items_.size())) {
      skin_items_[index - 1]->setChecked(true);
    }
    skin_folder_ = folder_ + descriptor->folder;
    skin_ext_ = descriptor->ext;

    // Loading comes first: it fills the bank that the background is then taken from, and returns
    // the colours. Of the pictures, only the background is set here; cards and marks get theirs
    // through later view calls.
    const skins::SkinColors colors = LoadSkinPictures(*bank_, folder_, *descriptor);
    ShowBankPicture("Image2", engine::kBackgroundPicture);
    Text("lbTime").SetColor(ColorFromNumber(colors.time));
    Text("lbTotal").SetColor(ColorFromNumber(colors.point));
    Text("Label7").SetColor(ColorFromNumber(colors.amount_cards));
    gauge_->SetBackColor(ColorFromNumber(colors.progress_back));
    gauge_->SetForeColor(ColorFromNumber(colors.progress_front));
  });
}

// ---- Engine calls ----

template <typename Operation>
void TVimboForm::RunEngine(Operation operation) {
  // A placement that waits out its pause or shows a box must not be re-entered.
  if (engine_depth_ > 0) return;
  // The count must be back at its old value when the command ends. While it is above 0, engine
  // commands, skin and speed changes, the results and the credits are all ignored.
  ++engine_depth_;
  CatchForDispatch(operation);
  --engine_depth_;
}

void TVimboForm::ColumnClick(int column) {
  RunEngine([&] { game_->PlaceCard(column); });
}

void TVimboForm::Timer1Timer() {
  // A tick that arrives while another engine command is running is dropped, not kept for later.
  RunEngine([&] { game_->ClockTick(); });
}

void TVimboForm::N2Click() {
  RunEngine([&] { game_->StartNewGame(); });
}

void TVimboForm::N3Click() {
  RunEngine([&] { game_->EndGame(); });
}

void TVimboForm::N13Click() {
  RunEngine([&] { game_->LoadSavedGame(); });
}

// Clears all three marks before setting one, so that exactly one stays on for speeds 1 to 3. The
// items are found by name, "speed2" for 2, so those names must match the ones given in
// CreateMenus.
void TVimboForm::SetAnimationSpeed(int speed) {
  for (const char* name : {"speed1", "speed2", "speed3"}) {
    if (auto* item = findChild<QAction*>(name)) item->setChecked(false);
  }
  if (auto* item = findChild<QAction*>(QString("speed%1").arg(speed))) item->setChecked(true);
  game_->SetAnimationSpeed(speed);
}

void TVimboForm::speed1Click() {
  // Checked here because the speed handlers do not go through RunEngine; a speed cannot change in
  // the middle of a command.
  if (engine_depth_ == 0) SetAnimationSpeed(1);
}

void TVimboForm::speed2Click() {
  if (engine_depth_ == 0) SetAnimationSpeed(2);
}

void TVimboForm::speed3Click() {
  if (engine_depth_ == 0) SetAnimationSpeed(3);
}

void TVimboForm::N200001Click() { n200001_->setChecked(!n200001_->isChecked()); }

// ---- Other commands ----

void TVimboForm::N4Click() {
  if (engine_depth_ > 0) return;
  // exec runs its own event loop and engine_depth_ stays 0, so Timer1Timer is not held back while
  // the results are open.
  form2_->exec();  // modal; the clock goes on meanwhile
}

// Goes the same way as the window's close button, through closeEvent, so the rules window is
// closed too.
void TVimboForm::N7Click() { close(); }

// Has no engine check, since it touches neither the game nor the board. For a window already open
// show() changes nothing; the other two calls bring it to the front.
void TVimboForm::N11Click() {
  RulesWindow& rules = rulesWindow();
  rules.show();
  rules.raise();
  rules.activateWindow();
}

void TVimboForm::N10Click() {
  if (engine_depth_ > 0) return;
  dialogs_.Info(this, QString::fromUtf8(VIMBO21_CREDITS "\r\nСайт: " VIMBO21_SITE
                                                        "\r\nE-mail: " VIMBO21_EMAIL));
}

// ---- engine::BoardView ----

PictureElement& TVimboForm::Picture(std::string_view name) const {
  // An unknown name throws instead of giving null, so the view calls below can use the result
  // without a check.
  const auto found = pictures_.find(name);
  if (found == pictures_.end())
    throw std::invalid_argument("no picture element " + std::string(name));
  return *found->second;
}

TextElement& TVimboForm::Text(std::string_view name) const {
  const auto found = texts_.find(name);
  if (found == texts_.end()) throw std::invalid_argument("no text element " + std::string(name));
  return *found->second;
}

void TVimboForm::ShowBankPicture(std::string_view element, int bank_index) {
  Picture(element).SetPicture(bank_->at(static_cast<std::size_t>(bank_index)).image());
}

void TVimboForm::CopyPicture(std::string_view from, std::string_view to) {
  Picture(to).SetPicture(Picture(from).picture());
}

void TVimboForm::ClearPicture(std::string_view element) { Picture(element).SetPicture(QImage()); }

void TVimboForm::SetText(std::string_view element, std::string_view text) {
  Text(element).SetText(FromUtf8(text));
}

void TVimboForm::SetCaption(std::string_view caption) { setWindowTitle(FromUtf8(caption)); }

void TVimboForm::SetGaugeProgress(int progress) { gauge_->SetProgress(progress); }

// repaint() paints at once, where update() would wait for the event loop; the engine can thus show
// a state in the middle of a command.
void TVimboForm::Repaint() { repaint(); }

// Starting a timer that already runs begins its interval again, so the next tick is a full second
// away.
void TVimboForm::StartClock() { timer_->start(); }

void TVimboForm::StopClock() { timer_->stop(); }

bool TVimboForm::ClockRunning() const { return timer_->isActive(); }

void TVimboForm::Pause(int milliseconds) { PauseWithoutInput(milliseconds); }

void TVimboForm::ShowInfo(std::string_view text) { dialogs_.Info(this, FromUtf8(text)); }

void TVimboForm::ShowError(std::string_view text) { dialogs_.Error(this, FromUtf8(text)); }

std::optional<std::string> TVimboForm::AskName() {
  const std::optional<QString> name = dialogs_.AskName(this);
  // No value means the dialog gave no name. An empty name is different and is passed on as an
  // empty string.
  if (!name) return std::nullopt;
  return name->toUtf8().toStdString();
}

// The menu item's check mark is itself the setting; no separate field has to be kept in step with
// it.
bool TVimboForm::RecordsBelow15000() const { return n200001_->isChecked(); }

}  // namespace ui
