// The board: the client area's picture and text elements and the time bar, each at its place and
// in its stacking order (board/board.h), addressed by its element name. It shows the pictures of
// the skin's picture bank and the skin's colours, and keeps track of which picture each element
// shows, so that a new skin shows the same board in its own pictures.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_view.h"
#include "imaging/picture_bank.h"
#include "skins/colors.h"
#include "ui/board/key_presses.h"

namespace ui {

class Announcer;
}  // namespace ui
class QLabel;
namespace ui {
class ColumnItem;
class PauseCover;
class PictureElement;
class TextElement;
class TimeBar;

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  // bank: the skin's pictures, filled anew at each change of skin; not owned. parent: the window,
  // whose keys 1 to 4 (main row or keypad) the board takes.
  BoardWidget(const imaging::PictureBank& bank, QWidget* parent);

  // The element of that name; std::invalid_argument for a name the board does not have.
  PictureElement& Picture(std::string_view name) const;
  TextElement& Text(std::string_view name) const;
  TimeBar& time_bar() const { return *time_bar_; }
  ColumnItem& column_item(int column) const { return *column_items_.at(column - 1); }
  PauseCover& pause_cover() const { return *pause_cover_; }
  Announcer& announcer() const { return *announcer_; }

  // The picture element shows its own copy of the bank's picture bank_index, of what `from`
  // shows now, or nothing.
  void ShowBankPicture(std::string_view element, int bank_index);
  void CopyPicture(std::string_view from, std::string_view to);
  void ClearPicture(std::string_view element);
  // After the bank was filled from a new skin: the background and every picture shown are
  // shown again from it, so that nothing of the old skin stays on the board, and the texts,
  // the time bar and the pause cover take the new skin's colours.
  void ShowSkin(const skins::SkinColors& colors);

  // What the current card is and what each column holds, for screen readers.
  void SetCurrentCard(int kind);
  void SetColumnState(int column, const engine::Column& state);

  // The advisor's mark on column 1..4, in the skin's colours; 0 for none.
  void ShowHint(int column);
  int hint() const { return hint_; }
  // The mark that says the demonstration is playing, over the top of the board.
  void ShowDemonstration(bool shown);
  bool demonstration_shown() const;

  // A pause covers the cards, the columns and the current card, to the eye and to a screen
  // reader alike: what lies under the cover is hidden, so that nothing of it can be read or
  // reached by Tab, and the focus of a column comes back to it when the pause ends.
  // players_pause: the pause is the player's, ended at the player's word.
  void ShowPause(bool paused, bool players_pause);

 signals:
  // A click anywhere in the card slots of column 1..4.
  void columnClicked(int column);
  // Key 1..4, or Enter or Space on column 1..4, or a screen reader's press of it: each a new
  // press, never a held key's repeat. Column 0: Enter or Space with no column focused.
  void columnActivated(int column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The demonstration's mark in the colours of the hint's.
  void ColorDemonstration();

  const imaging::PictureBank& bank_;
  std::map<std::string, PictureElement*, std::less<>> pictures_;
  // The bank picture each picture element shows; an element showing nothing has none.
  std::map<std::string, int, std::less<>> shown_pictures_;
  std::map<std::string, TextElement*, std::less<>> texts_;
  TimeBar* time_bar_ = nullptr;
  std::vector<ColumnItem*> column_items_;
  PauseCover* pause_cover_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPointer<QWidget> focus_before_pause_;
  KeyPresses key_presses_;
  int hint_ = 0;
  QColor hint_outline_ = Qt::black;
  QColor hint_line_ = Qt::white;
  QLabel* demonstration_ = nullptr;
};

}  // namespace ui
