// Where dealing gets its random numbers; injected so that tests can script a deck.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called before every deal and before the score bias is drawn.
  virtual void Reseed() = 0;
  // A uniform integer in 0 .. bound - 1.
  virtual int Uniform(int bound) = 0;
};

// The real source: re-seeded from the low 32 bits of the steady clock's time before every deal.
class TimeSeededRandom : public RandomSource {
 public:
  void Reseed() override;
  int Uniform(int bound) override;

 private:
  std::mt19937 generator_;
};

}  // namespace engine
