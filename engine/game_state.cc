// Card kinds and score arithmetic of GameState.
#include "engine/game_state.h"

namespace engine {

// Summing in unsigned types lets the result wrap, and a negative b still subtracts: 5 and -7 give
// -2, while 2147483647 and 1 give -2147483648.
std::int32_t WrapAdd(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint64_t>(b));
}

std::int32_t GameState::Total() const { return WrapAdd(held_score, score_bias); }

ByKind<CardKind> MakeCardKinds() {
  ByKind<CardKind> kinds{};
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    kinds[kind].value = static_cast<std::uint8_t>(board::CardPoints(kind));
    // Kinds above 10 stay empty here and get their letters below.
    kinds[kind].face = kind <= 10 ? std::to_string(kind) : std::string();
  }
  kinds[board::kJackKind].face = "J";
  kinds[board::kQueenKind].face = "Q";
  kinds[board::kKingKind].face = "K";
  kinds[board::kAceKind].face = "A";
  kinds[board::kJokerKind].face = "V";
  return kinds;
}

}  // namespace engine
