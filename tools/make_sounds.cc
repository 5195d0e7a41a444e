// vimbo21-makesounds OUTPUT_FOLDER: makes the game's cues (ui/sound/cues.h) into OUTPUT_FOLDER as
// WAV files, 16-bit stereo at 44100 Hz: tones with a quick attack and a short decay, at a
// moderate level, a column's cues placed in stereo by the column. Run by the build; the same
// files come out every time.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "ui/sound/cues.h"

namespace {

using ui::sound::Cue;

constexpr int kRate = 44100;
constexpr double kLevel = 0.25;  // of full scale: under a screen reader's speech, not over it
// Silence after each cue: Qt 6.4's sound effect stops its stream as the file ends, and the
// sound server drops what it has not yet played.
constexpr double kSilenceMs = 250;

// A note: its start and length in milliseconds, its pitch in Hz, and whether it is buzzy
// (odd harmonics, for a refusal) rather than pure.
struct Note {
  double start_ms;
  double length_ms;
  double hz;
  bool buzzy = false;
};

std::vector<Note> NotesOf(Cue cue) {
  switch (cue) {
    case Cue::kPlacedLow:
      return {{0, 60, 440}};
    case Cue::kPlacedMid:
      return {{0, 60, 622}};
    case Cue::kPlacedHigh:
      return {{0, 60, 880}};
    case Cue::kMade21:
      return {{0, 60, 1047}, {60, 80, 1568}};
    case Cue::kFiveCards:
      return {{0, 60, 784}, {60, 80, 1175}};
    case Cue::kLocked:
      return {{0, 60, 330, true}, {60, 80, 247, true}};
    case Cue::kRefusedColumn:
      return {{0, 80, 185, true}};
    case Cue::kNothing:
      return {{0, 70, 139, true}};
    case Cue::kAllLocked:
      return {{0, 100, 392}, {100, 100, 311}, {200, 160, 233}};
    case Cue::kLevelEnd:
      return {{0, 90, 523}, {90, 90, 659}, {180, 130, 784}};
    case Cue::kGameEnd:
      return {{0, 90, 587}, {90, 90, 740}, {180, 90, 880}, {270, 150, 1175}};
    case Cue::kWarning60:
      return {{0, 70, 1319}};
    case Cue::kWarning30:
      return {{0, 60, 1397}, {100, 60, 1397}};
    case Cue::kWarning10:
      return {{0, 50, 1480}, {80, 50, 1480}, {160, 50, 1480}};
    case Cue::kPause:
      return {{0, 60, 698}, {60, 70, 466}};
    case Cue::kResume:
      return {{0, 60, 466}, {60, 70, 698}};
  }
  return {};
}

// The mono samples of a cue, in -1 .. 1.
std::vector<double> Render(const std::vector<Note>& notes) {
  double end_ms = 0;
  for (const Note& note : notes) end_ms = std::max(end_ms, note.start_ms + note.length_ms);
  std::vector<double> samples(static_cast<std::size_t>((end_ms + kSilenceMs) * kRate / 1000), 0.0);
  for (const Note& note : notes) {
    const auto first = static_cast<std::size_t>(note.start_ms * kRate / 1000);
    const auto count = static_cast<std::size_t>(note.length_ms * kRate / 1000);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double phase = 2 * std::numbers::pi * note.hz * t;
      double wave = std::sin(phase);
      if (note.buzzy) wave = 0.7 * wave + 0.2 * std::sin(3 * phase) + 0.1 * std::sin(5 * phase);
      // A 3 ms attack, a decay to a fifth over the note and a 5 ms release: no click, no tail.
      const double attack = std::min(1.0, t / 0.003);
      const double release = std::min(1.0, static_cast<double>(count - i) / (0.005 * kRate));
      const double decay = std::exp(-1.6 * static_cast<double>(i) / static_cast<double>(count));
      samples[first + i] += wave * attack * release * decay;
    }
  }
  return samples;
}

void Put16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>((value >> 8) & 0xff));
}
void Put32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

// column 0: the middle; 1 .. 4 by equal-power panning from the left to the right.
bool WriteWav(const std::string& path, const std::vector<double>& mono, int column) {
  double left = std::sqrt(0.5), right = std::sqrt(0.5);
  if (column > 0) {
    const double angle = (column - 1) / 3.0 * std::numbers::pi / 2;
    left = std::cos(angle);
    right = std::sin(angle);
  }
  const auto data_bytes = static_cast<std::uint32_t>(mono.size() * 4);
  std::string out = "RIFF";
  Put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 2);
  Put32(out, kRate);
  Put32(out, kRate * 4);
  Put16(out, 4);
  Put16(out, 16);
  out += "data";
  Put32(out, data_bytes);
  for (double sample : mono) {
    Put16(out, static_cast<int>(std::lround(sample * left * kLevel * 32767)));
    Put16(out, static_cast<int>(std::lround(sample * right * kLevel * 32767)));
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written =
      file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (file != nullptr && std::fclose(file) != 0) return false;
  if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (int index = 0; index < ui::sound::kCueCount; ++index) {
    const auto cue = static_cast<Cue>(index);
    const std::vector<double> mono = Render(NotesOf(cue));
    if (!ui::sound::OfColumn(cue)) {
      if (!WriteWav(folder + ui::sound::CueFileName(cue, 0), mono, 0)) return 1;
      continue;
    }
    for (int column = 1; column <= ui::sound::kColumns; ++column) {
      if (!WriteWav(folder + ui::sound::CueFileName(cue, column), mono, column)) return 1;
    }
  }
  return 0;
}
