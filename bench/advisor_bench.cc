// The advisor's strength and speed on fixed seed suites: levels each played on a fresh board,
// whole games, and the time of each decision on one thread. The greedy rule plays the same
// levels as the floor. Levels and games run side by side on every core; each decision on one.
// Prints lines a script reads:
//   advisor level L: mean M over N levels (greedy G)
//   advisor game: mean M over N games, ended early E %
//   advisor decision: median X ms, p99 Y ms
// Options: --levels N, --games N (0 leaves a suite out), --level L (that level alone),
// --threads T, --timed-games N, --by-card 1, and the advisor's --budget, --exact-cards,
// --exact-positions.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "engine/advisor.h"
#include "engine/level_play.h"
#include "tests/support/scripted_random.h"

namespace {

using Clock = std::chrono::steady_clock;

unsigned threads_wanted = 0;  // 0: one a core

// Runs job(0 .. count - 1) on every core.
void RunEverywhere(int count, const std::function<void(int)>& job) {
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  const unsigned cores =
      threads_wanted != 0 ? threads_wanted : std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < cores; ++t) {
    threads.emplace_back([&] {
      for (int n = next++; n < count; n = next++) job(n);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

engine::Chooser Plain(engine::Advisor& advisor) {
  return [&advisor](const engine::Position& position) { return advisor.Choose(position); };
}

// The advisor as a chooser, timing each of its decisions into times (milliseconds).
engine::Chooser Timed(engine::Advisor& advisor, std::vector<double>& times) {
  return [&advisor, &times](const engine::Position& position) {
    const Clock::time_point start = Clock::now();
    const int column = advisor.Choose(position);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return column;
  };
}

int Option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int levels = Option(argc, argv, "--levels", 1000);
  const int games = Option(argc, argv, "--games", 1000);
  const Clock::time_point began = Clock::now();
  const int only_level = Option(argc, argv, "--level", 0);
  threads_wanted = static_cast<unsigned>(Option(argc, argv, "--threads", 0));
  engine::AdvisorOptions options;
  // --by-card 1: every card left equally likely, as from a shuffled deck, for the advisor and
  // the deals alike; not how the game deals.
  const engine::Deal deal =
      Option(argc, argv, "--by-card", 0) != 0 ? engine::Deal::kByCard : engine::Deal::kByKind;
  options.deal = deal;
  options.placement_budget =
      Option(argc, argv, "--budget", static_cast<int>(options.placement_budget));
  options.exact_cards = Option(argc, argv, "--exact-cards", options.exact_cards);
  options.exact_positions =
      Option(argc, argv, "--exact-positions", static_cast<int>(options.exact_positions));
  std::vector<double> all_times;

  for (int level = 1; level <= engine::kLevels; ++level) {
    if (only_level != 0 && level != only_level) continue;
    std::vector<double> advised(levels), greedy(levels);
    RunEverywhere(levels, [&](int n) {
      // Seeds of the level suites: level L, level n.
      const unsigned seed = 1'000'000u * static_cast<unsigned>(level) + static_cast<unsigned>(n);
      engine::Advisor advisor(options);
      ScriptedRandom random({}, seed);
      advised[n] = engine::PlayLevel(level, random, Plain(advisor), deal).points;
      ScriptedRandom same({}, seed);
      greedy[n] = engine::PlayLevel(level, same, engine::GreedyColumn, deal).points;
    });
    double sum = 0, greedy_sum = 0;
    for (int n = 0; n < levels; ++n) sum += advised[n], greedy_sum += greedy[n];
    std::printf("advisor level %d: mean %.0f over %d levels (greedy %.0f)\n", level, sum / levels,
                levels, greedy_sum / levels);
    std::fflush(stdout);
  }

  if (games > 0) {
    std::vector<double> totals(games);
    std::vector<char> early(games), lost_levels(games);
    RunEverywhere(games, [&](int n) {
      engine::Advisor advisor(options);
      ScriptedRandom random({}, 5'000'000u + static_cast<unsigned>(n));
      const engine::GameResult game = engine::PlayGame(random, Plain(advisor), deal);
      totals[n] = game.total;
      early[n] = game.ended_early;
      lost_levels[n] = game.ended_early && game.last_level < engine::kLevels;
    });
    double sum = 0;
    int ended_early = 0, before_last = 0;
    for (int n = 0; n < games; ++n) {
      sum += totals[n];
      ended_early += early[n];
      before_last += lost_levels[n];
    }
    std::printf("advisor game: mean %.0f over %d games, ended early %.1f %%\n", sum / games, games,
                100.0 * ended_early / games);
    // Of those, the games whose four locks came before the last level and lost the levels after.
    std::printf("advisor game: ended before the last level %.1f %%\n", 100.0 * before_last / games);
  }

  // The time of a decision, on one thread with the machine otherwise left to it: the decisions of
  // whole games played one after another.
  const int timed_games = Option(argc, argv, "--timed-games", 20);
  for (int n = 0; n < timed_games; ++n) {
    engine::Advisor advisor(options);
    ScriptedRandom random({}, 7'000'000u + static_cast<unsigned>(n));
    engine::PlayGame(random, Timed(advisor, all_times), deal);
  }
  if (!all_times.empty()) {
    std::sort(all_times.begin(), all_times.end());
    auto at = [&](double q) {
      return all_times[std::min(
          all_times.size() - 1,
          static_cast<std::size_t>(q * static_cast<double>(all_times.size())))];
    };
    std::printf("advisor decision: median %.2f ms, p99 %.2f ms\n", at(0.5), at(0.99));
  }
  std::printf("advisor benchmark: %.0f s on %u threads\n",
              std::chrono::duration<double>(Clock::now() - began).count(),
              threads_wanted != 0 ? threads_wanted : std::thread::hardware_concurrency());
  return 0;
}
