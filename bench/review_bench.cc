// How long the review of a finished four-level game takes, as the window works it out: games
// played to their fourth level's end by the greedy rule, then every move ranked again, with the
// hint's budget, over the review's threads. Printed as
//   review: median X ms, slowest Y ms over N four-level games of M moves on average (T threads)
// beside the time one core takes to rank the first game's moves, which the threads must beat.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/advice.h"
#include "engine/advisor.h"
#include "engine/level_play.h"
#include "tests/support/scripted_random.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A game played by the greedy rule until it reaches the fourth level's end, as moves.
std::vector<engine::PlayedMove> FourLevelGame(unsigned& seed) {
  for (;;) {
    std::vector<engine::PlayedMove> moves;
    ScriptedRandom random({}, seed++);
    const engine::GameResult result = engine::PlayGame(random, [&](const engine::Position& p) {
      const int column = engine::GreedyColumn(p);
      moves.push_back({p, column});
      return column;
    });
    if (result.last_level == 4 && !result.ended_early) return moves;
  }
}

}  // namespace

int main() {
  constexpr int kGames = 5;
  unsigned seed = 1;
  std::vector<double> times;
  std::size_t moves_seen = 0;
  double floor = 0;
  for (int game = 0; game < kGames; ++game) {
    const std::vector<engine::PlayedMove> moves = FourLevelGame(seed);
    moves_seen += moves.size();
    const Clock::time_point start = Clock::now();
    const engine::GameReview review = engine::ReviewGame(moves);
    times.push_back(MillisecondsSince(start));
    if (review.moves != static_cast<int>(moves.size())) return 1;
    if (game == 0) {
      engine::Advisor advisor;
      const Clock::time_point one_core = Clock::now();
      for (const engine::PlayedMove& move : moves) advisor.Rank(move.position);
      floor = MillisecondsSince(one_core);
    }
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "review: median %.0f ms, slowest %.0f ms over %d four-level games of %zu moves on "
      "average (4 threads); the first at the hint's budget on one core: %.0f ms\n",
      times[times.size() / 2], times.back(), kGames, moves_seen / kGames, floor);
  return 0;
}
