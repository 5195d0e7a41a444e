// What a skin change costs (and so start-up, which applies the first skin): decoding the 38
// pictures of each default skin, beside a floor of reading the same files' bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <fstream>
#include <iterator>

#include "imaging/picture_bank.h"
#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "skins/skin_paths.h"

namespace {

std::vector<std::string> SkinPaths() { return skins::DiscoverSkins(VIMBO21_GAME_DIR); }

void BM_ReadSkinFilesFloor(benchmark::State& state) {
  // The argument is an index into the discovered skins; at() throws if fewer are found. Discovery
  // and descriptor reading stay outside the loop, so neither is timed.
  const auto descriptor = skins::ReadDescriptor(SkinPaths().at(state.range(0))).descriptor;
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& name : skins::PictureFileNames(descriptor->ext)) {
      std::ifstream in(skins::SkinFilePath(VIMBO21_GAME_DIR, descriptor->folder, name),
                       std::ios::binary);
      // Each file is read to its end into a temporary string and nothing is decoded; a file that
      // fails to open adds 0 bytes without an error.
      bytes += std::string(std::istreambuf_iterator<char>(in), {}).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadSkinFilesFloor)->Arg(0)->Arg(1);

void BM_LoadSkinPictures(benchmark::State& state) {
  const auto descriptor = skins::ReadDescriptor(SkinPaths().at(state.range(0))).descriptor;
  // One bank serves all passes, so its construction is not timed and later passes load into a bank
  // already used.
  imaging::PictureBank bank;
  for (auto _ : state) {
    benchmark::DoNotOptimize(imaging::LoadSkinPictures(bank, VIMBO21_GAME_DIR, *descriptor));
  }
  state.SetLabel(descriptor->ext);
}
BENCHMARK(BM_LoadSkinPictures)->Arg(0)->Arg(1);

void BM_DiscoverSkins(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SkinPaths());
}
BENCHMARK(BM_DiscoverSkins);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QGuiApplication, which picks its platform plugin when constructed;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
