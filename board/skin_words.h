// The words painted into the pictures of the game's own skins, and those skins' names, marked for
// the translators: the skin painter paints each language's pictures from the translations.
// Header only.
#pragma once

#include "board/texts.h"

namespace board {

inline constexpr char kSkinWordsContext[] = "SkinWords";

struct SkinWords {
  const char* score;  // on the background, over the score
  const char* card;   // on the background, under the dealt card
  const char* deck;   // on the background, over the count of cards left
  const char* jack;   // the court cards' and the ace's letters
  const char* queen;
  const char* king;
  const char* ace;
  const char* ace_values;  // on the ace, under its suit
  const char* joker;       // the joker's band
  const char* bust;        // the mark of a locked column
  const char* locked;      // the band of each card of a locked column
};

// The words as written, in the game's own language.
inline constexpr SkinWords kOwnSkinWords = {
    //: Painted on the board's background, above the score, in capitals: about 60 pixels of
    //: small bold letters (up to 9 letters).
    .score = VIMBO21_TEXT("SkinWords", "СЧЁТ"),
    //: Painted on the board's background, under the card waiting to be placed, in capitals:
    //: 82 pixels of small bold letters (up to 12 letters).
    .card = VIMBO21_TEXT("SkinWords", "КАРТА"),
    //: Painted on the board's background, above the number of cards left in the level's deck,
    //: in capitals: 82 pixels of small bold letters (up to 12 letters).
    .deck = VIMBO21_TEXT("SkinWords", "В КОЛОДЕ"),
    //: The jack's letter in the corners of its card: one letter (English J).
    .jack = VIMBO21_TEXT("SkinWords", "В"),
    //: The queen's letter in the corners of its card: one letter (English Q).
    .queen = VIMBO21_TEXT("SkinWords", "Д"),
    //: The king's letter in the corners of its card: one letter (English K).
    .king = VIMBO21_TEXT("SkinWords", "К"),
    //: The ace's letter in the corners of its card: one letter (English A).
    .ace = VIMBO21_TEXT("SkinWords", "Т"),
    //: Painted small on the ace, under its suit: the two values an ace counts, 1 or 11. About
    //: 60 pixels of tiny letters (up to 10 characters).
    .ace_values = VIMBO21_TEXT("SkinWords", "1 или 11"),
    //: The joker's name across the top of its card, in capitals: 71 pixels of small bold letters
    //: (up to 8 letters).
    .joker = VIMBO21_TEXT("SkinWords", "ДЖОКЕР"),
    //: On the mark above a column that passed 21 and is locked for the rest of the level, under
    //: a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).
    .bust = VIMBO21_TEXT("SkinWords", "ПЕРЕБОР"),
    //: Across the top of each card of a locked column, beside a small padlock, in capitals:
    //: 49 pixels of small bold letters (up to 7 letters).
    .locked = VIMBO21_TEXT("SkinWords", "ЗАКРЫТ"),
};

//: The name of one of the game's own skins, in the Settings → Skin menu: green felt and cards
//: with pips.
inline constexpr char kClassicSkinName[] = VIMBO21_TEXT("SkinWords", "Классика");
//: The name of one of the game's own skins, in the Settings → Skin menu: a starry night-blue
//: table and cards with one large rank.
inline constexpr char kMidnightSkinName[] = VIMBO21_TEXT("SkinWords", "Полночь");

}  // namespace board
