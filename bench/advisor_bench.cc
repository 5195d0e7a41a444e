// The advisor's strength and speed on fixed seed suites: levels each played on a fresh board,
// whole games, and the time of each decision on one thread. The greedy rule plays the same
// levels as the floor. Levels and games run side by side on every core; each decision on one.
// Prints lines a script reads:
//   advisor level L: mean M over N levels (greedy G)
//   advisor game: mean M over N games, ended early E %
//   advisor decision: median X ms, p99 Y ms
// Options: --levels N, --games N (0 leaves a suite out), --level L (that level alone),
// --threads T, --timed-games N, --by-card 1, --bound 1 (a player who knows the deck's order in
// place of the advisor), and the advisor's --budget (boards weighed), --deepest, --prune-margin,
// --exact-cards, --exact-positions.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>
#include <unordered_map>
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

// The processor time of this thread, in milliseconds: what a decision costs its core, whatever
// else the machine runs.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The advisor as a chooser, timing each of its decisions (milliseconds) by the clock and by the
// processor time it took.
engine::Chooser Timed(engine::Advisor& advisor, std::vector<double>& times,
                      std::vector<double>& processor_times) {
  return [&advisor, &times, &processor_times](const engine::Position& position) {
    const Clock::time_point start = Clock::now();
    const double cpu_start = ThreadMilliseconds();
    const int column = advisor.Choose(position);
    processor_times.push_back(ThreadMilliseconds() - cpu_start);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return column;
  };
}

// The best a player could do who knew the order of the deck in advance: no player can, so it
// bounds what any advice can reach. Worked out level by level over the known cards, every board
// reachable kept with the most points it can have made, at most kBoundBoards of them a card
// (the best so far kept past that, so the figure is then a little under the true bound).
struct Clairvoyant {
  double lasting = -1;      // the most points of the level ended at its deck's end (-1: none)
  double locked = -1;       // the most points of the level ended by its fourth lock (-1: none)
  double locked_last = -1;  // of those, by a fourth lock with the deck's last card
};
constexpr std::size_t kBoundBoards = 30'000;

Clairvoyant ClairvoyantLevel(const std::vector<int>& kinds) {
  // A board: the four columns a byte each, 255 locked; a locked column's leftover bonus is
  // counted when it locks.
  constexpr std::uint32_t kLockedByte = 255;
  auto byte_of = [](const engine::Column& column) {
    return static_cast<std::uint32_t>((column.total * 5 + column.cards) * 2 +
                                      column.aces_as_eleven);
  };
  auto column_of = [](std::uint32_t byte) {
    return engine::Column{static_cast<std::uint8_t>(byte / 10),
                          static_cast<std::uint8_t>(byte / 2 % 5),
                          static_cast<std::uint8_t>(byte % 2), false};
  };
  Clairvoyant best;
  std::unordered_map<std::uint32_t, int> boards{{0u, 0}}, next;
  std::vector<std::pair<int, std::uint32_t>> ranked;
  for (std::size_t n = 0; n < kinds.size(); ++n) {
    const int kind = kinds[n];
    next.clear();
    for (const auto& [board, points] : boards) {
      for (int c = 1; c <= board::kColumns; ++c) {
        const int shift = 8 * (c - 1);
        const std::uint32_t byte = board >> shift & 0xff;
        if (byte == kLockedByte) continue;
        const engine::Placement placement = engine::Place(column_of(byte), kind, c);
        int made = points + placement.points();
        std::uint32_t after_byte = byte_of(placement.after);
        if (placement.outcome == engine::ColumnOutcome::kLocked) {
          made += engine::kLeftoverPointsPerCard * placement.filled.cards;
          after_byte = kLockedByte;
        }
        const std::uint32_t after = (board & ~(0xffu << shift)) | after_byte << shift;
        if (after == 0xffffffffu) {
          best.locked = std::max(best.locked, static_cast<double>(made));
          if (n + 1 == kinds.size())
            best.locked_last = std::max(best.locked_last, static_cast<double>(made));
          continue;
        }
        auto [slot, fresh] = next.try_emplace(after, made);
        if (!fresh) slot->second = std::max(slot->second, made);
      }
    }
    if (next.size() > kBoundBoards) {
      ranked.clear();
      for (const auto& [board, points] : next) ranked.emplace_back(points, board);
      std::nth_element(ranked.begin(), ranked.begin() + kBoundBoards, ranked.end(),
                       std::greater<>());
      ranked.resize(kBoundBoards);
      next.clear();
      for (const auto& [points, board] : ranked) next.emplace(board, points);
    }
    std::swap(boards, next);
  }
  for (const auto& [board, points] : boards) {
    int cards = 0;
    for (int c = 0; c < board::kColumns; ++c) {
      const std::uint32_t byte = board >> (8 * c) & 0xff;
      if (byte != kLockedByte) cards += column_of(byte).cards;
    }
    best.lasting = std::max(best.lasting, points + engine::kLeftoverPointsPerCard * cards * 1.0);
  }
  return best;
}

// The cards of a level as they will be dealt.
std::vector<int> DealtLevel(int level, engine::RandomSource& random, engine::Deal deal) {
  auto left = engine::CardsLeft({}, engine::DeckOfLevel(level).copies_per_kind);
  std::vector<int> kinds;
  for (int size = engine::DeckOfLevel(level).size; size > 0; --size) {
    kinds.push_back(engine::DealKind(left, random, deal));
  }
  return kinds;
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
  options.search_boards = Option(argc, argv, "--budget", static_cast<int>(options.search_boards));
  options.deepest = Option(argc, argv, "--deepest", options.deepest);
  options.prune_margin =
      Option(argc, argv, "--prune-margin", static_cast<int>(options.prune_margin));
  options.exact_cards = Option(argc, argv, "--exact-cards", options.exact_cards);
  options.exact_positions =
      Option(argc, argv, "--exact-positions", static_cast<int>(options.exact_positions));
  std::vector<double> all_times;

  // --bound 1: the bound of a player who knows the deck's order, on the same suites, instead of
  // the advisor.
  if (Option(argc, argv, "--bound", 0) != 0) {
    for (int level = 1; level <= engine::kLevels; ++level) {
      if (only_level != 0 && level != only_level) continue;
      std::vector<double> bound(levels);
      RunEverywhere(levels, [&](int n) {
        ScriptedRandom random({},
                              1'000'000u * static_cast<unsigned>(level) + static_cast<unsigned>(n));
        const Clairvoyant best = ClairvoyantLevel(DealtLevel(level, random, deal));
        bound[n] = std::max(best.lasting, best.locked);
      });
      double sum = 0;
      for (const double points : bound) sum += points;
      std::printf("bound level %d: mean %.0f over %d levels\n", level, sum / levels, levels);
      std::fflush(stdout);
    }
    if (games > 0) {
      std::vector<double> totals(games);
      std::vector<char> early(games), lost_levels(games);
      RunEverywhere(games, [&](int n) {
        // Every level's cards are known before the game: the rules never change the deal.
        ScriptedRandom random({}, 5'000'000u + static_cast<unsigned>(n));
        Clairvoyant levels_of[engine::kLevels + 1];
        for (int level = 1; level <= engine::kLevels; ++level) {
          levels_of[level] = ClairvoyantLevel(DealtLevel(level, random, deal));
        }
        // From the last level back: end the game by four locks, or last and play on. Four locks
        // with the last level's last card end it no earlier than its deck would.
        Clairvoyant& last = levels_of[engine::kLevels];
        last.lasting = std::max(last.lasting, last.locked_last);
        double value =
            std::max(levels_of[engine::kLevels].lasting, levels_of[engine::kLevels].locked);
        bool ends_early = levels_of[engine::kLevels].locked > levels_of[engine::kLevels].lasting;
        bool before_last = false;  // ended early at a level before the last
        for (int level = engine::kLevels - 1; level >= 1; --level) {
          const double on = levels_of[level].lasting < 0 ? -1 : levels_of[level].lasting + value;
          ends_early =
              levels_of[level].locked > on || (on >= levels_of[level].locked && ends_early);
          before_last =
              levels_of[level].locked > on || (on >= levels_of[level].locked && before_last);
          value = std::max(on, levels_of[level].locked);
        }
        totals[n] = value;
        early[n] = ends_early;
        lost_levels[n] = before_last;
      });
      double sum = 0;
      int ended_early = 0, before = 0;
      for (int n = 0; n < games; ++n) {
        sum += totals[n], ended_early += early[n], before += lost_levels[n];
      }
      std::printf("bound game: mean %.0f over %d games, ended early %.1f %%\n", sum / games, games,
                  100.0 * ended_early / games);
      std::printf("bound game: ended before the last level %.1f %%\n", 100.0 * before / games);
    }
    return 0;
  }

  for (int level = 1; level <= engine::kLevels && levels > 0; ++level) {
    if (only_level != 0 && level != only_level) continue;
    std::vector<double> advised(levels), greedy(levels);
    std::vector<char> locked(levels);
    RunEverywhere(levels, [&](int n) {
      // Seeds of the level suites: level L, level n.
      const unsigned seed = 1'000'000u * static_cast<unsigned>(level) + static_cast<unsigned>(n);
      engine::Advisor advisor(options);
      ScriptedRandom random({}, seed);
      const engine::LevelResult result = engine::PlayLevel(level, random, Plain(advisor), deal);
      advised[n] = result.points;
      locked[n] = result.all_locked;
      ScriptedRandom same({}, seed);
      greedy[n] = engine::PlayLevel(level, same, engine::GreedyColumn, deal).points;
    });
    double sum = 0, greedy_sum = 0;
    for (int n = 0; n < levels; ++n) sum += advised[n], greedy_sum += greedy[n];
    // --dump 1: each level's points too, to compare two ways of advising level by level.
    if (Option(argc, argv, "--dump", 0) != 0) {
      for (int n = 0; n < levels; ++n)
        std::printf("level %d seed %d: %.0f\n", level, n, advised[n]);
    }
    std::printf("advisor level %d: mean %.0f over %d levels (greedy %.0f)\n", level, sum / levels,
                levels, greedy_sum / levels);
    // How often the level ended by its fourth lock: with the level means, what the levels after
    // each are worth (FollowingLevelsPoints).
    std::printf("advisor level %d: ended by four locks %.1f %%\n", level,
                100.0 * static_cast<double>(std::count(locked.begin(), locked.end(), 1)) / levels);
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
    // The greedy rule's games on the same seeds, the floor.
    std::vector<double> greedy_totals(games);
    std::vector<char> greedy_early(games), greedy_lost_levels(games);
    RunEverywhere(games, [&](int n) {
      ScriptedRandom random({}, 5'000'000u + static_cast<unsigned>(n));
      const engine::GameResult game = engine::PlayGame(random, engine::GreedyColumn, deal);
      greedy_totals[n] = game.total;
      greedy_early[n] = game.ended_early;
      greedy_lost_levels[n] = game.ended_early && game.last_level < engine::kLevels;
    });
    double greedy_sum = 0;
    int greedy_ended_early = 0, greedy_before_last = 0;
    for (int n = 0; n < games; ++n) {
      greedy_sum += greedy_totals[n], greedy_ended_early += greedy_early[n];
      greedy_before_last += greedy_lost_levels[n];
    }
    std::printf("greedy game: mean %.0f over %d games, ended early %.1f %%\n", greedy_sum / games,
                games, 100.0 * greedy_ended_early / games);
    std::printf("greedy game: ended before the last level %.1f %%\n",
                100.0 * greedy_before_last / games);
  }

  // The time of a decision, on one thread with the machine otherwise left to it: the decisions of
  // whole games played one after another.
  const int timed_games = Option(argc, argv, "--timed-games", 20);
  std::vector<double> processor_times;
  for (int n = 0; n < timed_games; ++n) {
    engine::Advisor advisor(options);
    ScriptedRandom random({}, 7'000'000u + static_cast<unsigned>(n));
    engine::PlayGame(random, Timed(advisor, all_times, processor_times), deal);
  }
  auto at = [](std::vector<double>& times, double q) {
    return times[std::min(times.size() - 1,
                          static_cast<std::size_t>(q * static_cast<double>(times.size())))];
  };
  if (!all_times.empty()) {
    std::sort(all_times.begin(), all_times.end());
    std::sort(processor_times.begin(), processor_times.end());
    std::printf("advisor decision: median %.2f ms, p99 %.2f ms\n", at(all_times, 0.5),
                at(all_times, 0.99));
    // The same decisions in the processor time they took: the clock's figure less what the
    // machine spent elsewhere meanwhile, which on a shared machine can be much of it.
    std::printf("advisor decision, processor time: median %.2f ms, p99 %.2f ms\n",
                at(processor_times, 0.5), at(processor_times, 0.99));
  }
  std::printf("advisor benchmark: %.0f s on %u threads\n",
              std::chrono::duration<double>(Clock::now() - began).count(),
              threads_wanted != 0 ? threads_wanted : std::thread::hardware_concurrency());
  return 0;
}
