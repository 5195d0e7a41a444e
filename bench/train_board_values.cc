// Learns what a board is worth (engine/board_values.h) and writes the table the advisor reads:
//   train_board_values engine/learned_board_values.cc [--levels N] [--search-levels M]
//   train_board_values engine/learned_board_values.cc --refine [--search-levels M]
// Each level (1..4) is learned by itself, on a thread of its own, from levels played from a
// fresh board, in three stages:
//   1. N / 2 levels with each column alone (the pairs and the ten-point cards left out), each
//      card placed by the weights learned so far: after each placement the worth of the board
//      before it moves toward the points of the next placement and the worth of the board after
//      that (temporal-difference learning);
//   2. N levels the same way with every feature, starting from there;
//   3. M levels played as the advisor plays, one card ahead: each card goes where the points and
//      the expectation over the next card (the best column for each kind) are the most, and the
//      worth of the board it makes moves toward that expectation. The boards learned from are
//      then those the search meets, and what they are worth is what the search makes of them.
// --refine starts from the table built in and runs the third stage alone. The same run writes the
// same table: every level has its own seeded generator.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/advisor.h"
#include "engine/board_values.h"
#include "engine/lookahead.h"

namespace {

using engine::fast::FastBoard;
namespace values = engine::board_values;

struct Learner {
  std::vector<float> weights = std::vector<float>(values::kLevelWeights, 0.0f);
  double following = 0;
  bool every_feature = false;  // else each column alone, and the jokers and kinds left

  // The third stage's: the weights rounded as the advisor keeps them, which the search plays by,
  // rounded again every kRoundEvery levels.
  bool searched = false;
  std::vector<std::int16_t> rounded;
  values::LearnedLevel playing{};
  engine::Lookahead search;

  void Round() {
    playing.scale = Scale(weights);
    rounded.resize(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
      rounded[i] = static_cast<std::int16_t>(std::lround(weights[i] / playing.scale));
    }
    playing.weights = rounded.data();
  }
  // The scale of the rounded weights: the largest of them at 32000.
  static double Scale(const std::vector<float>& weights) {
    float most = 1;
    for (const float w : weights) most = std::max(most, std::fabs(w));
    return most / 32000.0;
  }

  // The features in use: all of them, or those of the first stage.
  template <typename Visit>
  void ForEachFeature(const FastBoard& b, int later, Visit visit) const {
    const auto at = values::FeaturesOf(b, later);
    for (int n = 0; n < values::kFeatures; ++n) {
      const bool pair = n >= board::kColumns && n < board::kColumns + values::kPairs;
      const bool tens = n == board::kColumns + values::kPairs + 3;
      if (every_feature || !(pair || tens)) visit(at[n]);
    }
  }

  double Worth(const FastBoard& b, int later) const {
    bool ended = false;
    double worth = values::ExactWorth(b, later, following, &ended);
    if (ended) return worth;
    ForEachFeature(b, later, [&](int at) { worth += weights[at]; });
    return worth;
  }

  void Move(const FastBoard& b, int later, double by) {
    if (b.locked_count == board::kColumns || later == 0) return;
    ForEachFeature(b, later, [&](int at) { weights[at] += static_cast<float>(by); });
  }
};

constexpr long kRoundEvery = 1000;
// The third stage: its levels, and its step rate (falling as the others do).
constexpr long kSearchLevels = 1'000'000;
constexpr double kSearchRate = 0.0015;

// The column whose points and worth after are the most, and that sum.
int Best(const Learner& learner, const FastBoard& b, int kind, int later, double* value) {
  int best = 0;
  double best_value = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (b.locked[c]) continue;
    FastBoard after = b;
    const double v = engine::Lookahead::Place(after, c, kind) + learner.Worth(after, later);
    if (best == 0 || v > best_value) best = c, best_value = v;
  }
  *value = best_value;
  return best;
}

// The column whose points and expectation one card ahead are the most, by the rounded weights;
// expected is that expectation, from the board after.
int Searched(Learner& learner, const FastBoard& b, int kind, int later, double* expected) {
  learner.search.Begin(learner.playing, learner.following, engine::Deal::kByKind);
  int best = 0;
  double best_value = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    if (b.locked[c]) continue;
    FastBoard after = b;
    const int points = engine::Lookahead::Place(after, c, kind);
    const double expect = learner.search.Expect(after, later, 1);
    if (best == 0 || points + expect > best_value) {
      best = c, best_value = points + expect, *expected = expect;
    }
  }
  return best;
}

// As the game deals: any kind with a copy left, equally likely.
int Deal(FastBoard& b, engine::fast::SplitMix& random) {
  int kinds[board::kJokerKind + 1];
  int count = 0;
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    if (b.left[kind] > 0) kinds[count++] = kind;
  }
  const int kind = kinds[random.Below(count)];
  if (--b.left[kind] == 0) b.kinds_left &= static_cast<std::uint16_t>(~(1u << kind));
  return kind;
}

FastBoard Fresh(int level) {
  engine::Position position;
  position.left = engine::CardsLeft({}, engine::DeckOfLevel(level).copies_per_kind);
  position.level = level;
  return engine::fast::FastBoardOf(position);
}

// A level played by the weights, learning with step rate (0: only played); its points.
double PlayLevel(Learner& learner, int level, engine::fast::SplitMix& random, double rate) {
  FastBoard b = Fresh(level);
  int later = engine::DeckOfLevel(level).size - 1;
  int kind = Deal(b, random);
  double points = 0;
  FastBoard before{};
  int before_later = -1;
  double before_worth = 0;
  for (;;) {
    if (learner.searched) {
      double expected = 0;
      const int c = Searched(learner, b, kind, later, &expected);
      points += engine::Lookahead::Place(b, c, kind);
      if (rate > 0) learner.Move(b, later, rate * (expected - learner.Worth(b, later)));
    } else {
      double value = 0;
      const int c = Best(learner, b, kind, later, &value);
      if (before_later >= 0 && rate > 0)
        learner.Move(before, before_later, rate * (value - before_worth));
      points += engine::Lookahead::Place(b, c, kind);
      before = b;
      before_later = later;
      before_worth = learner.Worth(b, later);
    }
    if (b.locked_count == board::kColumns || later == 0) {
      return points + learner.Worth(b, 0) -
             (b.locked_count < board::kColumns ? learner.following : 0);
    }
    kind = Deal(b, random);
    --later;
  }
}

// A stage of learning: levels played, the rate starting at rate and falling by 0.7 each tenth.
void Learn(Learner& learner, int level, long levels, double rate, std::uint64_t seed) {
  engine::fast::SplitMix random{seed};
  for (long n = 1; n <= levels; ++n) {
    if (learner.searched && (n - 1) % kRoundEvery == 0) learner.Round();
    PlayLevel(learner, level, random, rate);
    if (n % std::max(1L, levels / 10) == 0) rate *= 0.7;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cc [--levels N] [--search-levels M] [--refine]\n",
                 argv[0]);
    return 2;
  }
  long levels = 10'000'000;
  long search_levels = kSearchLevels;
  bool refine = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--refine") == 0) refine = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--levels") == 0) levels = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--search-levels") == 0) search_levels = std::atol(argv[i + 1]);
  }
  std::vector<Learner> learners(engine::kLevels);
  std::vector<std::thread> threads;
  for (int level = 1; level <= engine::kLevels; ++level) {
    threads.emplace_back([&, level] {
      Learner& learner = learners[level - 1];
      learner.following = engine::FollowingLevelsPoints(level);
      if (refine) {
        const values::LearnedLevel built_in = values::Learned(level);
        for (int i = 0; i < values::kLevelWeights; ++i) {
          learner.weights[i] = static_cast<float>(built_in.weights[i] * built_in.scale);
        }
      } else {
        Learn(learner, level, levels / 2, 0.02, 1000 + level);
        learner.every_feature = true;
        Learn(learner, level, levels, 0.0025, 2000 + level);
      }
      learner.every_feature = true;
      learner.searched = true;
      Learn(learner, level, search_levels, kSearchRate, 3000 + level);
    });
  }
  for (std::thread& thread : threads) thread.join();

  const std::string from =
      refine ? std::string("the table before")
             : std::to_string(levels / 2) + " levels, then " + std::to_string(levels);
  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// What a board is worth, learned: written by bench/train_board_values\n"
               "// (%s, then %ld levels played one card ahead), not by hand.\n"
               "// See engine/board_values.h.\n"
               "#include \"engine/board_values.h\"\n\nnamespace engine::board_values {\n\n"
               "extern const double kLearnedScale[kLevels];\n"
               "extern const std::int16_t kLearnedWeights[kLevels][kLevelWeights];\n\n",
               from.c_str(), search_levels);
  std::vector<double> scales;
  for (const Learner& learner : learners) scales.push_back(Learner::Scale(learner.weights));
  std::fprintf(out, "// clang-format off\nconst double kLearnedScale[kLevels] = {");
  for (std::size_t l = 0; l < scales.size(); ++l) {
    std::fprintf(out, "%s%.17g", l == 0 ? "" : ", ", scales[l]);
  }
  std::fprintf(out, "};\n\nconst std::int16_t kLearnedWeights[kLevels][kLevelWeights] = {\n");
  for (std::size_t l = 0; l < learners.size(); ++l) {
    std::fprintf(out, "  {");
    const std::vector<float>& weights = learners[l].weights;
    for (std::size_t n = 0; n < weights.size(); ++n) {
      std::fprintf(out, "%s%ld",
                   n == 0        ? ""
                   : n % 24 == 0 ? ",\n   "
                                 : ",",
                   std::lround(weights[n] / scales[l]));
    }
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n// clang-format on\n\n}  // namespace engine::board_values\n");
  std::fclose(out);

  // How the weights play on levels not learned from: each placement by them alone, and one card
  // ahead as the third stage played.
  for (int level = 1; level <= engine::kLevels; ++level) {
    Learner& learner = learners[level - 1];
    learner.Round();
    double sums[2] = {0, 0};
    constexpr int kPlayed = 20'000;
    for (int searched = 0; searched <= 1; ++searched) {
      learner.searched = searched == 1;
      engine::fast::SplitMix random{9000 + static_cast<std::uint64_t>(level)};
      for (int n = 0; n < kPlayed; ++n) sums[searched] += PlayLevel(learner, level, random, 0);
    }
    std::printf("level %d: the weights alone score %.0f a level, one card ahead %.0f\n", level,
                sums[0] / kPlayed, sums[1] / kPlayed);
  }
  return 0;
}
