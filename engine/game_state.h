// GameState: every value of a game, with the widths the rules give them, and the card kinds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "engine/rules.h"
#include "storage/level_time.h"

namespace engine {

struct CardKind {
  std::uint8_t value = 0;  // points; 1 for the ace and the joker, whose worth depends on the column
  std::string face;        // at most two characters: "2" .. "10", "J", "Q", "K", "A", "V"
  bool operator==(const CardKind&) const = default;
};

struct GameState {
  ByKind<CardKind> card_kinds{};
  ByKind<std::uint8_t> dealt_of_kind{};
  // The kind of the card dealt last (2 .. 15, 0 before any deal): while a level is played, the
  // card waiting to be placed.
  int current_kind = 0;
  std::uint8_t locked_columns = 0;
  std::int32_t dealt_count = 0;
  std::int32_t held_score = 0;           // the total less score_bias
  std::int32_t score_bias = 0;           // drawn once per run, 1 .. 499
  ByColumn<std::uint8_t> ace_elevens{};  // aces of the column counted as 11
  ByColumn<std::uint8_t> cards_in_column{};
  ByColumn<std::uint8_t> column_total{};
  ByColumn<bool> column_locked{};
  std::uint8_t deck_limit = 33;  // the deck's size plus one
  std::uint8_t copies_per_kind = 2;
  bool super_hard = false;
  std::uint8_t level = 0;
  std::int32_t animation_delay = 200;  // milliseconds
  bool clock_armed = false;            // the next placement starts the clock
  // The level's clock ticks: from the first placement of a level to its end, but for the wait
  // of a completed column. The window's timer follows it after every command.
  bool clock_running = false;
  // The completed column (1..4) that stays in view for its wait, 0 when none does.
  int waiting_column = 0;
  bool game_active = false;
  std::int32_t seconds_left = 0;  // the level's clock: seconds left, one less each tick
  // The time of each level of the game under way (storage::kNoTimeLimit: none, and the clock
  // counts the seconds played instead).
  std::int32_t level_time = storage::kStandardLevelTime;
  std::int32_t seconds_played = 0;  // ticks of a level without a limit

  // The total shown to the player.
  std::int32_t Total() const;
  // Column 1..4 as the rules see it.
  Column ColumnAt(int column) const {
    return {column_total[column], cards_in_column[column], ace_elevens[column],
            column_locked[column]};
  }
};

// The table of card kinds as every board reset rebuilds it.
ByKind<CardKind> MakeCardKinds();

// Adds with the two's-complement wrap of 32-bit registers, never undefined behaviour.
std::int32_t WrapAdd(std::int32_t a, std::int64_t b);

}  // namespace engine
