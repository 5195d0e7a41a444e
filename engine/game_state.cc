// Card kinds and score arithmetic of GameState.
#include "engine/game_state.h"

namespace engine {

std::int32_t WrapAdd(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint64_t>(b));
}

std::int32_t GameState::Total() const { return WrapAdd(held_score, score_bias); }

ByKind<CardKind> MakeCardKinds() {
  ByKind<CardKind> kinds{};
  for (int kind = 2; kind <= 10; ++kind) {
    kinds[kind] = {static_cast<std::uint8_t>(kind), std::to_string(kind)};
  }
  kinds[11] = {10, "J"};
  kinds[12] = {10, "Q"};
  kinds[13] = {10, "K"};
  kinds[14] = {1, "A"};
  kinds[15] = {1, "V"};
  return kinds;
}

}  // namespace engine
