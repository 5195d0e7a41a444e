// GameState: every value of a game, with the widths the rules give them, and the card kinds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

struct CardKind {
  std::uint8_t Value = 0;
  std::string Face;  // at most two characters: "2" .. "10", "J", "Q", "K", "A", "V"
  bool operator==(const CardKind&) const = default;
};

inline constexpr int kFirstKind = 2;
inline constexpr int kLastKind = 15;  // the joker
inline constexpr int kAceKind = 14;
inline constexpr int kJokerCopies = 6;
inline constexpr int kLevelSeconds = 180;

// PictureBank indexes.
inline constexpr int kBackgroundPicture = 0;
inline constexpr int kEmptyMarkPicture = 15;
inline constexpr int kLockedMarkPicture = 36;
inline constexpr int kLockPicture = 37;
inline constexpr int kPictureCount = 38;
constexpr int CardPicture(int kind) { return kind - 1; }
constexpr int MarkPicture(int points) { return points == 0 ? kEmptyMarkPicture : points + 14; }

// Arrays indexed as the rules index them: kinds 2..15, columns 1..4 (index 0 unused).
template <typename T>
using ByKind = std::array<T, kLastKind + 1>;
template <typename T>
using ByColumn = std::array<T, 5>;

struct GameState {
  ByKind<CardKind> CardKinds{};
  ByKind<std::uint8_t> DealtOfKind{};
  CardKind CurrentCard;
  std::uint8_t LockedColumns = 0;
  std::int32_t DealtCount = 0;
  std::int32_t HeldScore = 0;
  std::int32_t ScoreBias = 0;
  double TimeLeft = 0;  // days
  ByColumn<std::uint8_t> AceElevens{};
  ByColumn<std::uint8_t> CardsInColumn{};
  ByColumn<std::uint8_t> ColumnTotal{};
  ByColumn<std::uint8_t> ColumnLocked{};
  std::uint8_t DeckLimit = 33;
  std::uint8_t CopiesPerKind = 2;
  std::uint8_t SuperHard = 0;
  std::uint8_t Level = 0;
  std::int32_t AnimationDelay = 200;
  std::uint8_t ClockArmed = 0;
  std::uint8_t GameActive = 0;
  std::int32_t SecondsLeft = 0;  // the window's tag: ticks left in the level

  // The total shown to the player.
  std::int32_t Total() const;
};

// The table of card kinds as every board reset rebuilds it.
ByKind<CardKind> MakeCardKinds();

// Adds with the two's-complement wrap of 32-bit registers, never undefined behaviour.
std::int32_t WrapAdd(std::int32_t a, std::int64_t b);

}  // namespace engine
