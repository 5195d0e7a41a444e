// The clock-seeded random source of real games.
#include "engine/random_source.h"

#include <chrono>

namespace engine {

void TimeSeededRandom::Reseed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<std::uint32_t>(ticks));
}

int TimeSeededRandom::Uniform(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
}

}  // namespace engine
