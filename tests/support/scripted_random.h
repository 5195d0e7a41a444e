// A random source for tests: deals the scripted numbers first, then numbers from a seeded
// generator, and counts the re-seeds.
#pragma once

#include <deque>
#include <random>

#include "engine/random_source.h"

struct ScriptedRandom : engine::RandomSource {
  std::deque<int> script;  // the next answers, in order; a kind 2..15 for a deal
  std::mt19937 fallback;
  int reseeds = 0;

  explicit ScriptedRandom(std::deque<int> numbers = {}, unsigned seed = 1)
      : script(std::move(numbers)), fallback(seed) {}

  void Reseed() override { ++reseeds; }
  int Uniform(int bound) override {
    if (!script.empty()) {
      const int next = script.front();
      script.pop_front();
      return next;
    }
    return std::uniform_int_distribution<int>(0, bound - 1)(fallback);
  }
};
