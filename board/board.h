// The board, in one place: the names of its elements, where each sits in the 486 x 350 client
// area, and which picture of the skin's picture bank shows what. Qt-free, header only: the
// rules, the window, the picture loader, the tools and the tests all read it from here.
#pragma once

#include <string>

namespace board {

// ---- The picture bank: the 38 pictures of a skin, in the order of its files ----

inline constexpr int kPictureCount = 38;
inline constexpr int kBackgroundPicture = 0;
// Card kinds 2 .. 15: "2" .. "10" by their number, then the jack, queen, king, ace and joker.
inline constexpr int kFirstCardKind = 2;
inline constexpr int kJackKind = 11;
inline constexpr int kQueenKind = 12;
inline constexpr int kKingKind = 13;
inline constexpr int kAceKind = 14;
inline constexpr int kJokerKind = 15;

// The points a card of the kind is worth: its number, 10 for a jack, queen or king, and 1 for an
// ace (which its column counts as 11 while that keeps it at 21 or under) and for the joker (which
// completes its column whatever it holds).
constexpr int CardPoints(int kind) {
  if (kind <= 10) return kind;
  return kind <= kKingKind ? 10 : 1;
}
inline constexpr int kEmptyMarkPicture = 15;   // a column mark for 0 points
inline constexpr int kLockedMarkPicture = 36;  // the mark of a locked column
inline constexpr int kLockPicture = 37;        // laid over each card of a locked column

// The face of a card kind (2 .. 15).
constexpr int CardPicture(int kind) { return kind - 1; }
// The mark of a column holding 0 or 2 .. 21 points (a column never holds exactly 1).
constexpr int MarkPicture(int points) { return points == 0 ? kEmptyMarkPicture : points + 14; }

// ---- Element names ----

inline constexpr char kBackground[] = "background";
inline constexpr char kCurrentCard[] = "currentCard";
inline constexpr char kCardsLeft[] = "cardsLeft";
inline constexpr char kScore[] = "score";
inline constexpr char kTimeLeft[] = "timeLeft";
inline constexpr char kTimeBar[] = "timeBar";

inline constexpr int kColumns = 4;
inline constexpr int kCardsPerColumn = 5;

// "column2_card3": the third card slot from the top of column 2.
inline std::string ColumnCardName(int column, int row) {
  return "column" + std::to_string(column) + "_card" + std::to_string(row);
}
// "column4_mark": the points mark above column 4.
inline std::string ColumnMarkName(int column) {
  return "column" + std::to_string(column) + "_mark";
}

// ---- Layout, in logical pixels of the client area ----

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kWidth = 486;
inline constexpr int kHeight = 350;

// A card slot's box; a card picture (about 71 x 96) is centred in it. Slots of a column overlap,
// each 25 pixels below the one before.
inline constexpr int kSlotWidth = 73;
inline constexpr int kSlotHeight = 107;
inline constexpr int kSlotStep = 25;
constexpr int ColumnLeft(int column) { return 114 + 95 * (column - 1); }
constexpr Box CardSlot(int column, int row) {
  return {ColumnLeft(column), 126 + kSlotStep * (row - 1), kSlotWidth, kSlotHeight};
}

// A column mark's box; the picture sits at its top-left corner.
inline constexpr int kMarkWidth = 89;
inline constexpr int kMarkHeight = 56;
constexpr Box ColumnMark(int column) {
  return {106 + 95 * (column - 1), 54, kMarkWidth, kMarkHeight};
}

inline constexpr Box kCurrentCardBox = {16, 60, kSlotWidth, kSlotHeight};
inline constexpr Box kTimeBarBox = {11, 11, 219, 33};

// The text elements, in bold serif of the given pixel height: the time keeps its left edge, the
// score its right edge, and the cards left are centred in a fixed box.
inline constexpr int kTimeLeftEdge = 89, kTimeTop = 7, kTimePixels = 35;
inline constexpr int kScoreRightEdge = 471, kScoreTop = 7, kScorePixels = 35;
inline constexpr Box kCardsLeftBox = {15, 232, 74, 72};
inline constexpr int kCardsLeftPixels = 53;

// ---- Picture budgets ----

// What a picture of the bank is drawn as; its role gives the box it is drawn in.
enum class PictureRole { kBackground, kCard, kMark };  // the lock lies over cards: kCard

constexpr PictureRole RoleOf(int picture) {
  if (picture == kBackgroundPicture) return PictureRole::kBackground;
  if (picture < kEmptyMarkPicture || picture == kLockPicture) return PictureRole::kCard;
  return PictureRole::kMark;
}

constexpr Box RoleBox(PictureRole role) {
  switch (role) {
    case PictureRole::kBackground:
      return {0, 0, kWidth, kHeight};
    case PictureRole::kCard:
      return {0, 0, kSlotWidth, kSlotHeight};
    case PictureRole::kMark:
      break;
  }
  return {0, 0, kMarkWidth, kMarkHeight};
}

// The most pixels (width x height, by the file's header) a picture of the role may have to be
// decoded at all: four times its box. A larger picture could never be shown whole, and a few
// bytes of header can ask for gigabytes, so it counts as one that does not decode. A
// double-size picture (for screens of device pixel ratio 2) may be twice as wide and twice as
// high: four times the pixels.
constexpr long long PixelBudget(PictureRole role) {
  return 4LL * RoleBox(role).width * RoleBox(role).height;
}
constexpr long long DoubleSizePixelBudget(PictureRole role) { return 4 * PixelBudget(role); }

// The most bytes a picture file may take for a budget of pixels: four bytes a pixel, what an
// uncompressed 32-bit BMP of the whole budget needs (a 24-bit one needs three, PNG, JPEG and GIF
// far less), and 64 KiB more for headers, a palette and metadata. A larger file holds something
// other than its pixels, costs time just to read through, and counts as one that does not decode.
constexpr long long FileByteBudget(long long pixel_budget) { return 4 * pixel_budget + 65536; }

}  // namespace board
