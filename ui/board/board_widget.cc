// The board's elements at their places.
#include "ui/board/board_widget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <stdexcept>

#include "board/board.h"
#include "engine/game_state.h"
#include "imaging/color.h"
#include "ui/board/column_item.h"
#include "ui/board/pause_cover.h"
#include "ui/board/picture_element.h"
#include "ui/board/text_element.h"
#include "ui/board/time_bar.h"
#include "ui/speech/announcer.h"
#include "ui/speech/spoken_texts.h"

namespace ui {

namespace {

// Colours of the time bar until a skin sets them.
const QColor kDefaultTimeBarBack(0x44, 0x11, 0x11);
const QColor kDefaultTimeBarFront(0x74, 0x22, 0x22);

QRect Rect(board::Box box) { return QRect(box.left, box.top, box.width, box.height); }

}  // namespace

BoardWidget::BoardWidget(const imaging::PictureBank& bank, QWidget* parent)
    : QWidget(parent), bank_(bank) {
  setObjectName("board");
  setAccessibleName(tr("Игровое поле"));
  setFixedSize(board::kWidth, board::kHeight);
  // The button-face colour shows wherever the background picture does not cover the board.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);

  // Created bottom to top: a later element is drawn over an earlier one and takes the click.
  auto picture = [&](const std::string& name, PictureElement::Placement placement, QRect box) {
    auto* element = new PictureElement(QString::fromStdString(name), placement, this);
    element->setGeometry(box);
    pictures_.emplace(name, element);
    return element;
  };
  auto slot = [&](int column, int row) {
    PictureElement* element =
        picture(board::ColumnCardName(column, row), PictureElement::Placement::kCentred,
                Rect(board::CardSlot(column, row)));
    element->SetClickable(true);
    connect(element, &PictureElement::clicked, this,
            [this, column] { emit columnClicked(column); });
  };
  // A text element at its place (see TextElement::Place), showing text, read as "<label>: ...".
  auto text = [&](const std::string& name, TextElement::Fit fit, int pixel_height, board::Box place,
                  const char* text, const QString& label) {
    auto* element = new TextElement(QString::fromStdString(name), fit, pixel_height, this);
    texts_.emplace(name, element);
    element->Place(place.left, place.top, place.width, place.height);
    element->SetText(text);
    element->SetAccessibleLabel(label);
  };

  picture(board::kBackground, PictureElement::Placement::kTopLeft,
          QRect(0, 0, board::kWidth, board::kHeight))
      ->SetAutoSize(true);

  time_bar_ = new TimeBar(board::kTimeBar, this);
  time_bar_->setGeometry(Rect(board::kTimeBarBox));
  time_bar_->SetMaxValue(storage::kStandardLevelTime);
  time_bar_->SetBackColor(kDefaultTimeBarBack);
  time_bar_->SetForeColor(kDefaultTimeBarFront);
  time_bar_->setAccessibleName(TimeBar::tr("Осталось времени"));

  slot(1, 1);
  text(board::kCardsLeft, TextElement::Fit::kFixedCentred, board::kCardsLeftPixels,
       board::kCardsLeftBox, "0", tr("В колоде"));
  picture(board::kCurrentCard, PictureElement::Placement::kCentred, Rect(board::kCurrentCardBox));
  for (int row = 2; row <= board::kCardsPerColumn; ++row) slot(1, row);
  for (int row = 1; row <= board::kCardsPerColumn; ++row) slot(2, row);
  //: The board's score as a screen reader names it, before its value.
  const QString score = tr("Счёт");
  text(board::kScore, TextElement::Fit::kKeepRightEdge, board::kScorePixels,
       {board::kScoreRightEdge, board::kScoreTop}, "0", score);
  for (int row = 1; row <= board::kCardsPerColumn; ++row) slot(3, row);
  for (int row = 1; row <= board::kCardsPerColumn; ++row) slot(4, row);
  //: The board's clock as a screen reader names it, before its value: the time left in the
  //: level (or played, without a time limit).
  const QString time = tr("Время");
  text(board::kTimeLeft, TextElement::Fit::kKeepLeftEdge, board::kTimePixels,
       {board::kTimeLeftEdge, board::kTimeTop}, "0:00", time);
  for (int column = 1; column <= board::kColumns; ++column) {
    picture(board::ColumnMarkName(column), PictureElement::Placement::kTopLeft,
            Rect(board::ColumnMark(column)));
  }
  // Over everything, letting clicks through: each column as one item for the keyboard focus and
  // for screen readers, in the tab order of the columns.
  for (int column = 1; column <= board::kColumns; ++column) {
    auto* item = new ColumnItem(column, key_presses_, this);
    const board::Box top = board::CardSlot(column, 1);
    const board::Box bottom = board::CardSlot(column, board::kCardsPerColumn);
    item->setGeometry(top.left, top.top, top.width, bottom.top + bottom.height - top.top);
    connect(item, &ColumnItem::activated, this, [this, column] { emit columnActivated(column); });
    column_items_.push_back(item);
  }
  // Over the columns too while the game is paused.
  pause_cover_ = new PauseCover(this);
  announcer_ = new Announcer(this);
  SetCurrentCard(0);
  for (int column = 1; column <= board::kColumns; ++column) SetColumnState(column, {});
  // The keys that reach the window: those of the focused column's come there too, unless it
  // took them.
  window()->installEventFilter(this);
  pause_cover_->installEventFilter(this);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window() && watched != pause_cover_) return false;
  if (event->type() == QEvent::KeyPress && pause_cover_->isVisible()) {
    // Tab finds nothing under the cover; it says so instead of moving nowhere in silence.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      announcer_->Announce(PausedKeyText());
      return true;
    }
  }
  if (watched != window()) return false;
  if (event->type() == QEvent::KeyRelease) {
    key_presses_.Released(*static_cast<QKeyEvent*>(event));
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  int column = -1;
  if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (key->key() >= Qt::Key_1 && key->key() < Qt::Key_1 + board::kColumns) {
      column = key->key() - Qt::Key_0;
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
               key->key() == Qt::Key_Space) {
      column = 0;
    }
  }
  if (column < 0) return false;
  if (key_presses_.IsNewPress(*key)) emit columnActivated(column);
  return true;
}

void BoardWidget::ShowBankPicture(std::string_view element, int bank_index) {
  Picture(element).SetPicture(bank_.at(static_cast<std::size_t>(bank_index)).image());
  shown_pictures_.insert_or_assign(std::string(element), bank_index);
}

void BoardWidget::CopyPicture(std::string_view from, std::string_view to) {
  Picture(to).SetPicture(Picture(from).picture());
  const auto source = shown_pictures_.find(from);
  if (source != shown_pictures_.end()) {
    shown_pictures_.insert_or_assign(std::string(to), source->second);
  } else {
    shown_pictures_.erase(std::string(to));
  }
}

void BoardWidget::ClearPicture(std::string_view element) {
  Picture(element).SetPicture(QImage());
  shown_pictures_.erase(std::string(element));
}

void BoardWidget::ShowSkin(const skins::SkinColors& colors) {
  ShowBankPicture(board::kBackground, board::kBackgroundPicture);
  for (const auto& [element, bank_index] : shown_pictures_) {
    Picture(element).SetPicture(bank_.at(static_cast<std::size_t>(bank_index)).image());
  }
  using imaging::ColorFromNumber;
  Text(board::kTimeLeft).SetColor(ColorFromNumber(colors.time));
  Text(board::kScore).SetColor(ColorFromNumber(colors.point));
  Text(board::kCardsLeft).SetColor(ColorFromNumber(colors.amount_cards));
  time_bar_->SetBackColor(ColorFromNumber(colors.progress_back));
  time_bar_->SetForeColor(ColorFromNumber(colors.progress_front));
  pause_cover_->SetColors(ColorFromNumber(colors.progress_back), ColorFromNumber(colors.point));
  // The advisor's marks in the colours the skin gives its score and its time bar.
  hint_outline_ = ColorFromNumber(colors.progress_back);
  hint_line_ = ColorFromNumber(colors.point);
  ShowHint(hint_);
  if (demonstration_ != nullptr) ColorDemonstration();
}

void BoardWidget::ColorDemonstration() {
  QPalette mark = demonstration_->palette();
  mark.setColor(QPalette::Window, hint_outline_);
  mark.setColor(QPalette::WindowText, hint_line_);
  demonstration_->setPalette(mark);
}

void BoardWidget::ShowHint(int column) {
  hint_ = column;
  for (ColumnItem* item : column_items_) {
    item->ShowHint(item->column() == column, hint_outline_, hint_line_);
  }
}

void BoardWidget::ShowDemonstration(bool shown) {
  if (demonstration_ == nullptr) {
    if (!shown) return;
    // Made when first wanted: most games are played without it.
    // Under the columns' last card slots, where no picture of the board lies.
    demonstration_ = new QLabel(tr("Демонстрация: любая клавиша или щелчок — стоп"), this);
    demonstration_->setObjectName("demonstrationMark");
    demonstration_->setAlignment(Qt::AlignCenter);
    const board::Box last_slot = board::CardSlot(1, board::kCardsPerColumn);
    const int below = last_slot.top + last_slot.height;
    demonstration_->setGeometry(
        last_slot.left, below + 1,
        board::ColumnLeft(board::kColumns) + last_slot.width - last_slot.left,
        board::kHeight - below - 2);
    demonstration_->setAutoFillBackground(true);
    demonstration_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont mark_font = demonstration_->font();
    mark_font.setPixelSize(11);
    mark_font.setBold(true);
    demonstration_->setFont(mark_font);
    ColorDemonstration();
    demonstration_->raise();
    pause_cover_->raise();
  }
  demonstration_->setVisible(shown);
}

bool BoardWidget::demonstration_shown() const {
  return demonstration_ != nullptr && demonstration_->isVisibleTo(this);
}

void BoardWidget::SetCurrentCard(int kind) {
  Picture(board::kCurrentCard).setAccessibleName(CurrentCardText(kind));
}

void BoardWidget::SetColumnState(int column, const engine::Column& state) {
  column_item(column).setAccessibleName(ColumnText(column, state));
}

void BoardWidget::ShowPause(bool paused, bool players_pause) {
  pause_cover_->SetPlayersPause(players_pause);
  if (paused == pause_cover_->isVisibleTo(this)) return;
  std::vector<QWidget*> covered{&Picture(board::kCurrentCard), &Text(board::kCardsLeft)};
  covered.insert(covered.end(), column_items_.begin(), column_items_.end());
  // The focus moves to the cover before what it covers hides, and back before the cover goes:
  // hiding the focused column would pass the focus on from column to column, and taking it
  // away would have it told again; each would be read out.
  if (paused) {
    announcer_->Withdraw();  // the last move's line would be read beside the cover
    QWidget* focus = window()->focusWidget();
    focus_before_pause_ = focus != nullptr && isAncestorOf(focus) ? focus : nullptr;
    pause_cover_->show();
    pause_cover_->raise();
    if (focus_before_pause_) pause_cover_->setFocus(Qt::OtherFocusReason);
    for (QWidget* element : covered) element->hide();
  } else {
    for (QWidget* element : covered) element->show();
    // Back where it was, unless the player took it out of the board meanwhile (as the window
    // went away, the toolkit may have passed it on to another column).
    QWidget* focus = window()->focusWidget();
    if (focus_before_pause_ && (focus == nullptr || isAncestorOf(focus))) {
      focus_before_pause_->setFocus(Qt::OtherFocusReason);
    }
    pause_cover_->hide();
  }
}

PictureElement& BoardWidget::Picture(std::string_view name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) {
    throw std::invalid_argument("no picture element " + std::string(name));
  }
  return *found->second;
}

TextElement& BoardWidget::Text(std::string_view name) const {
  const auto found = texts_.find(name);
  if (found == texts_.end()) throw std::invalid_argument("no text element " + std::string(name));
  return *found->second;
}

}  // namespace ui
