// The artwork of the game's own skins: every picture a skin needs, painted from a theme.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "board/board.h"

namespace skin_art {

// The words painted into the pictures (board/skin_words.h says where each goes).
struct Words {
  QString score, card, deck, jack, queen, king, ace, ace_values, joker, bust, locked;
  bool operator==(const Words&) const = default;
};

// The words in the game's own language, as the plain pictures carry them.
const Words& OwnWords();

enum class CardStyle {
  kPips,     // corner index, pips laid out like a printed deck
  kBigRank,  // one large rank in the middle of the card
};

struct Theme {
  QString name;        // the descriptor's name, as the menu shows it
  std::string folder;  // the skin's folder beside the game
  std::string ext;     // picture extension as written in the descriptor
  const char* format;  // Qt's name of the picture format
  CardStyle card_style;
  bool stars;              // sprinkle small stars over the table
  QColor felt, felt_edge;  // table: middle and edge of the vignette
  QColor top_band, rail;   // the bar behind gauge and score; the flat strip behind the marks
  QColor outline;          // slot outlines, panel rims
  QColor accent;           // logo and small captions
  QColor card, card_border, red_ink, black_ink;
  QColor face_panel[3];                       // В, Д, К: the ground behind each court figure
  QColor court_trim, court_skin, court_hair;  // crowns and braid; faces; hair and beards
  QColor joker_from, joker_to, joker_star;
  QColor plate, plate_border, plate_text, plate_dim;
  QColor warn_border, warn_text;      // 17..20: close to 21
  QColor win_from, win_to, win_text;  // 21
  QColor locked_plate, locked_border, locked_text;
  QColor lock_card, lock_stripe, lock_band;
  // color.ini: label and gauge colours.
  QColor time, point, amount_cards, progress_back, progress_front;
};

const Theme& ClassicTheme();
const Theme& MidnightTheme();

inline constexpr int kCardWidth = 71, kCardHeight = 96;
inline constexpr int kMarkWidth = board::kMarkWidth, kMarkHeight = board::kMarkHeight;

// Each picture is drawn as vectors in the sizes above, scaled by scale: 1 gives the pictures the
// board shows, 2 the same design at twice the size for screens of double density.
// A word too wide for its place is painted in smaller letters until it fits.
QImage PaintField(const Theme& theme, int scale = 1, const Words& words = OwnWords());
// kinds 2 .. board::kJokerKind
QImage PaintCard(const Theme& theme, int kind, int scale = 1, const Words& words = OwnWords());
// points 0, 2..21; -1 for a locked column
QImage PaintMark(const Theme& theme, int points, int scale = 1, const Words& words = OwnWords());
QImage PaintLockCard(const Theme& theme, int scale = 1, const Words& words = OwnWords());

}  // namespace skin_art
