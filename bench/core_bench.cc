// Costs of the rules and the stored files, each beside a floor measured in the same run:
// a whole game against replaying its deals, and a results append against a plain flushed write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/game.h"
#include "storage/crypto.h"
#include "storage/results_file.h"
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

}  // namespace

BENCHMARK_MAIN();
