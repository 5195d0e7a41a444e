// Costs of the rules and the stored files, each beside a floor measured in the same run:
// a whole game against replaying its deals, a results append against a plain flushed write, and
// the statistics at a game's end against a plain flushed write of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/statistics_log.h"
#include "storage/crypto.h"
#include "storage/results_file.h"
#include "storage/statistics_file.h"
#include "tests/engine/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"

namespace {

// Floor for the results table: writing the same bytes to one file and flushing them.
void BM_FlushedWriteFloor(benchmark::State& state) {
  TempFolder folder;
  const std::string bytes(static_cast<std::size_t>(state.range(0)) * 16, 'x');
  const std::string path = (folder / "plain");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fdatasync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_FlushedWriteFloor)->Arg(10)->Arg(1000);
BENCHMARK(BM_FlushedWriteFloor)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);

// One recorded game on a table of range(0) rows: the new row enciphered in place, atomic
// replace. The table is written once, enciphered as the game writes it; each timed append makes
// it one row longer, which the figures do not notice.
void BM_ResultsAppend(benchmark::State& state) {
  TempFolder folder;
  std::string plain;
  for (int n = 0; n < state.range(0); ++n) plain += "Игрок=" + std::to_string(15000 + n) + "\r\n";
  folder.Write("result.21", storage::CryptBytes(std::move(plain), "Rz7Kq2VbN4mW8xTp3LdY"));
  storage::ResultsFile results(folder.path(), "Rz7Kq2VbN4mW8xTp3LdY");
  for (auto _ : state) results.Append("Анна", 20000);
}
BENCHMARK(BM_ResultsAppend)->Arg(10)->Arg(1000)->Iterations(50);
BENCHMARK(BM_ResultsAppend)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);

// A finished game as the statistics see it: a loaded game, played through two levels.
const storage::GameRecord kFinishedGame{.ending = storage::Ending::kTimeUp,
                                        .first_level = 2,
                                        .last_level = 3,
                                        .total = 14350,
                                        .level_points = {0, 0, 6200, 2150},
                                        .level_seconds_played = {0, 0, 171, 180},
                                        .columns_by_21 = 9,
                                        .columns_by_five = 2,
                                        .columns_locked = 3,
                                        .jokers = 6,
                                        .cards = 61};

// The text of the statistics after range(0) such games.
std::string StatisticsText(std::int64_t games) {
  storage::Statistics statistics;
  storage::GameRecord game = kFinishedGame;
  for (std::int64_t n = 0; n < games; ++n) {
    game.total = static_cast<std::int32_t>(2000 + n * 37 % 20000);
    statistics.Add(game, 1'700'000'000 + n * 600);
  }
  return storage::FormatStatistics(statistics);
}

// The statistics' part of a game's end, with range(0) games counted before: the file read under
// its lock, the game added, the file replaced atomically (flushed, renamed, the folder flushed),
// as StatisticsLog does it between the closing box and the name dialog. Each timed end counts one
// game more, which the figures do not notice: the file keeps totals, not one line a game.
void BM_StatisticsGameEnd(benchmark::State& state) {
  TempFolder folder;
  const std::string text = StatisticsText(state.range(0));
  folder.Write("statistics.21", text);
  engine::testing::RecordingView view;
  engine::StatisticsLog log(folder.path(), view);
  for (auto _ : state) log.GameEnded(kFinishedGame);
  if (!view.boxes.empty()) state.SkipWithError(view.boxes.front().c_str());
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_StatisticsGameEnd)
    ->Arg(10)
    ->Arg(10'000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// Floor for the statistics: the same bytes written to one file and flushed.
void BM_StatisticsWriteFloor(benchmark::State& state) {
  TempFolder folder;
  const std::string text = StatisticsText(state.range(0));
  const std::string path = (folder / "plain");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
    ::fdatasync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_StatisticsWriteFloor)
    ->Arg(10)
    ->Arg(10'000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// A whole game, dropping the cards round the columns, against the view's own recording.
void BM_WholeGame(benchmark::State& state) {
  TempFolder folder;
  unsigned seed = 1;
  for (auto _ : state) {
    engine::testing::RecordingView view;
    view.next_name = std::nullopt;
    ScriptedRandom random({}, seed++);
    engine::Game game(view, random, folder.path());
    game.SetAnimationSpeed(1);
    game.StartNewGame();
    int column = 0;
    while (game.state().game_active) game.PlaceCard(column++ % 4 + 1);
  }
}
BENCHMARK(BM_WholeGame);

// Floor for a game: the view's work alone, the same number of element updates.
void BM_ViewUpdatesFloor(benchmark::State& state) {
  for (auto _ : state) {
    engine::testing::RecordingView view;
    for (int n = 0; n < 200; ++n)
      view.ShowBankPicture(board::ColumnCardName(n % 4 + 1, n % 5 + 1), n % 38);
    benchmark::DoNotOptimize(view.shows);
  }
}
BENCHMARK(BM_ViewUpdatesFloor);

// The placements of a long made-up game: every kind in turn, into every column in turn, so that
// columns are counted, completed, and locked and opened again.
struct PlacementRun {
  std::array<int, 4096> kinds{};
  std::array<int, 4096> columns{};
  PlacementRun() {
    std::uint32_t x = 2463534242u;  // xorshift: the same run every time, no pattern the rules see
    for (std::size_t n = 0; n < kinds.size(); ++n) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      kinds[n] = board::kFirstCardKind + static_cast<int>(x % 14);
      columns[n] = 1 + static_cast<int>((x >> 8) % 4);
    }
  }
};

// One card placed into a column by the rules alone, as an advisor tries placements: no view,
// no clock. A locked column opens again, to keep the run going.
void BM_PurePlacement(benchmark::State& state) {
  const PlacementRun run;
  engine::ByColumn<engine::Column> columns{};
  std::int64_t points = 0;
  std::size_t n = 0;
  for (auto _ : state) {
    const int c = run.columns[n];
    const engine::Placement placement = engine::Place(columns[c], run.kinds[n], c);
    columns[c] = placement.after.locked ? engine::Column{} : placement.after;
    points += placement.points();
    n = (n + 1) % run.kinds.size();
  }
  benchmark::DoNotOptimize(points);
  benchmark::DoNotOptimize(columns);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PurePlacement);

// Floor for a placement: the same card's points added to the same column, nothing decided.
void BM_PlacementFloor(benchmark::State& state) {
  const PlacementRun run;
  engine::ByColumn<int> totals{};
  std::size_t n = 0;
  for (auto _ : state) {
    int& total = totals[run.columns[n]];
    total = (total + board::CardPoints(run.kinds[n])) & 31;
    n = (n + 1) % run.kinds.size();
  }
  benchmark::DoNotOptimize(totals);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlacementFloor);

}  // namespace

BENCHMARK_MAIN();
