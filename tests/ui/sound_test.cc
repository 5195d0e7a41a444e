// The cues as a player hears them: the window plays a level with sound on while the sound server
// of sound_test.sh records its null sink; each key's cue is found in the recording by its
// content, in order, in the channel of its column. With sound off, silence. Prints the time from
// each key to its cue's start in the recording.
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/frame/vimbo_application.h"
#include "ui/menus/main_menu.h"
#include "ui/sound/cue_choice.h"
#include "ui/sound/cues.h"

namespace {

using ui::sound::Cue;
constexpr int kRate = 44100;
using Clock = std::chrono::steady_clock;

// Interleaved 16-bit stereo.
using Samples = std::vector<std::int16_t>;

Samples ReadWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const qsizetype data = bytes.indexOf("data");
  if (data < 0) return {};
  Samples samples(static_cast<std::size_t>((bytes.size() - data - 8) / 2));
  std::memcpy(samples.data(), bytes.constData() + data + 8, samples.size() * 2);
  return samples;
}

// The recorder of the null sink's monitor, parec, and when each chunk arrived: the sample the
// recording held at a moment of the test's clock is estimated from the earliest chunk.
class Recorder {
 public:
  void Start() {
    connect_ = QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] {
      const QByteArray chunk = parec_.readAllStandardOutput();
      const std::size_t old = bytes_.size();
      bytes_.resize(old + static_cast<std::size_t>(chunk.size()));
      std::memcpy(bytes_.data() + old, chunk.constData(), static_cast<std::size_t>(chunk.size()));
      const double seconds_held = static_cast<double>(bytes_.size() / 4) / kRate;
      const double start = Seconds(Clock::now()) - seconds_held;
      start_ = std::min(start_, start);
    });
    parec_.start("parec", {"--device=cues.monitor", "--format=s16le", "--rate=44100",
                           "--channels=2", "--latency-msec=5", "--raw"});
    QVERIFY2(parec_.waitForStarted(), "parec did not start");
  }
  void Stop() {
    parec_.terminate();
    parec_.waitForFinished(5000);
    QObject::disconnect(connect_);
  }
  // The recording has begun.
  bool running() const { return !bytes_.empty(); }
  static double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
  }
  // The stereo frame of the recording at that moment.
  long FrameAt(Clock::time_point t) const { return std::lround((Seconds(t) - start_) * kRate); }
  Samples samples() const {
    Samples out(bytes_.size() / 2);
    std::memcpy(out.data(), bytes_.data(), out.size() * 2);
    return out;
  }

 private:
  QProcess parec_;
  QMetaObject::Connection connect_;
  std::vector<char> bytes_;
  double start_ = 1e300;
};

// The normalised correlation of the template's mono sum with the recording's at frame.
double Match(const Samples& recording, const Samples& cue, long frame) {
  double dot = 0, rr = 0, cc = 0;
  const long frames = static_cast<long>(cue.size() / 2);
  if (frame < 0 || (frame + frames) * 2 > static_cast<long>(recording.size())) return 0;
  for (long i = 0; i < frames; ++i) {
    const double r = recording[(frame + i) * 2] + recording[(frame + i) * 2 + 1];
    const double c = cue[i * 2] + cue[i * 2 + 1];
    dot += r * c;
    rr += r * r;
    cc += c * c;
  }
  return rr > 0 && cc > 0 ? dot / std::sqrt(rr * cc) : 0;
}

// The right channel's share of the energy, 0 all left .. 1 all right.
double RightShare(const Samples& samples, long frame, long frames) {
  double left = 0, right = 0;
  for (long i = frame; i < frame + frames && (i * 2 + 1) < static_cast<long>(samples.size()); ++i) {
    left += double(samples[i * 2]) * samples[i * 2];
    right += double(samples[i * 2 + 1]) * samples[i * 2 + 1];
  }
  return left + right > 0 ? right / (left + right) : 0.5;
}

struct Key {
  Clock::time_point at;
  ui::sound::CueAt cue;
};

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_.Open(); }
  void cleanup() { window_.Close(); }

  void aLevelIsHeardCueByCueInItsColumnsChannel();
  void soundOffIsSilent();
  // Run by sound_test.sh with no sound server, which counts the lines on stderr.
  void withoutASoundServerTheGamePlaysOnSilently();

 private:
  ui::MainWindow& W() { return *window_.window; }
  void TurnSound(bool on) {
    if (W().SoundOn() != on) W().ToggleSound();
    QTest::qWait(1500);  // the cues load
  }
  ui_testing::TestWindow window_;
};

void SoundTest::aLevelIsHeardCueByCueInItsColumnsChannel() {
  TurnSound(true);
  W().SetSpeed(1);
  window_.random->script = {5, 10, 4, 11, 9, 12, 5, 6, 7};
  W().NewGame();
  Recorder recorder;
  recorder.Start();
  QTRY_VERIFY_WITH_TIMEOUT(recorder.running(), 10000);
  QTest::qWait(300);
  std::vector<Key> keys;
  const std::pair<int, ui::sound::CueAt> moves[] = {
      {1, {Cue::kPlacedLow, 1}},    {2, {Cue::kPlacedLow, 2}},  {2, {Cue::kPlacedMid, 2}},
      {3, {Cue::kPlacedLow, 3}},    {3, {Cue::kPlacedHigh, 3}}, {4, {Cue::kPlacedLow, 4}},
      {4, {Cue::kPlacedMid, 4}},    {4, {Cue::kMade21, 4}},     {3, {Cue::kLocked, 3}},
      {3, {Cue::kRefusedColumn, 3}}};
  for (const auto& [column, cue] : moves) {
    keys.push_back({Clock::now(), cue});
    W().ColumnClick(column);
    QTest::qWait(700);
  }
  for (bool pause : {true, false}) {
    keys.push_back({Clock::now(), {pause ? Cue::kPause : Cue::kResume}});
    W().TogglePause();
    QTest::qWait(700);
  }
  QTest::qWait(500);
  recorder.Stop();
  const Samples recording = recorder.samples();
  QVERIFY2(recording.size() > kRate * 2, "the recording is empty");

  std::vector<Samples> cues(ui::sound::kCueCount);
  for (int i = 0; i < ui::sound::kCueCount; ++i) {
    const auto cue = static_cast<Cue>(i);
    cues[static_cast<std::size_t>(i)] =
        ReadWav(QString(VIMBO21_GAME_DIR "/sounds/") +
                QString::fromStdString(ui::sound::CueFileName(cue, ui::sound::OfColumn(cue))));
    QVERIFY(!cues[static_cast<std::size_t>(i)].empty());
  }
  std::vector<double> delays_ms;
  long from = 0;
  for (const Key& key : keys) {
    // Its onset: the first frame loud enough after the key (and after the cue before it), within
    // a generous second.
    const long key_frame = std::max(from, recorder.FrameAt(key.at) - kRate / 20);
    long onset = -1;
    for (long f = std::max(0L, key_frame);
         f < key_frame + kRate && f * 2 + 1 < long(recording.size()); ++f) {
      if (std::abs(recording[f * 2]) + std::abs(recording[f * 2 + 1]) > 600) {
        onset = f;
        break;
      }
    }
    const char* name = ui::sound::kCueNames[static_cast<std::size_t>(key.cue.cue)];
    QVERIFY2(onset >= 0, qPrintable(QString("no cue after the key of %1").arg(name)));
    // The cue it is: the best match of all, near the onset.
    int best = -1;
    double best_match = 0;
    long best_frame = onset;
    for (int i = 0; i < ui::sound::kCueCount; ++i) {
      for (long f = onset - 300; f <= onset + 100; f += 2) {
        const double m = Match(recording, cues[static_cast<std::size_t>(i)], f);
        if (m > best_match) {
          best_match = m;
          best = i;
          best_frame = f;
        }
      }
    }
    QVERIFY2(best == static_cast<int>(key.cue.cue) && best_match > 0.8,
             qPrintable(QString("after the key of %1 came %2 (match %3)")
                            .arg(name, ui::sound::kCueNames[static_cast<std::size_t>(best)])
                            .arg(best_match)));
    if (key.cue.column > 0) {
      const double angle = (key.cue.column - 1) / 3.0 * M_PI / 2;
      const double expected = std::sin(angle) * std::sin(angle);
      const double share =
          RightShare(recording, best_frame, long(cues[static_cast<std::size_t>(best)].size() / 2));
      QVERIFY2(std::abs(share - expected) < 0.1,
               qPrintable(QString("%1 of column %2: right share %3, not %4")
                              .arg(name)
                              .arg(key.cue.column)
                              .arg(share)
                              .arg(expected)));
    }
    delays_ms.push_back(
        (static_cast<double>(best_frame) - static_cast<double>(recorder.FrameAt(key.at))) * 1000.0 /
        kRate);
    from = best_frame + long(cues[static_cast<std::size_t>(best)].size() / 2);
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  const auto at = [&](double q) {
    return delays_ms[std::min(delays_ms.size() - 1, std::size_t(q * double(delays_ms.size())))];
  };
  std::printf("key to cue: median %.0f ms, 90th percentile %.0f ms, of %zu keys\n", at(0.5),
              at(0.9), delays_ms.size());
}

void SoundTest::soundOffIsSilent() {
  TurnSound(false);
  window_.random->script = {5, 10, 6};
  W().NewGame();
  Recorder recorder;
  recorder.Start();
  QTRY_VERIFY_WITH_TIMEOUT(recorder.running(), 10000);
  QTest::qWait(300);
  for (int column : {1, 2, 2, 1}) {
    W().ColumnClick(column);
    QTest::qWait(400);
  }
  W().TogglePause();
  QTest::qWait(700);
  recorder.Stop();
  const Samples recording = recorder.samples();
  QVERIFY2(recording.size() > kRate, "the recording is empty");
  int peak = 0;
  for (std::int16_t s : recording) peak = std::max(peak, std::abs(int(s)));
  QCOMPARE_LE(peak, 2);
}

void SoundTest::withoutASoundServerTheGamePlaysOnSilently() {
  if (qEnvironmentVariableIsEmpty("VIMBO21_TEST_NO_SOUND_SERVER")) QSKIP("a sound server runs");
  TurnSound(true);
  window_.random->script = {5, 10, 6};
  W().NewGame();
  for (int column : {1, 1, 2}) {
    W().ColumnClick(column);
    QTest::qWait(200);
  }
  W().TogglePause();
  W().TogglePause();
  QCOMPARE(int(W().game().state().ColumnAt(1).total), 15);
  QCOMPARE(int(W().game().state().ColumnAt(2).total), 6);
}

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  SoundTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sound_test.moc"
