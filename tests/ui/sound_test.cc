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

#include "storage/level_time.h"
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

// The normalised correlation of the template's mono sum with the recording's at frame, over the
// template's first frames.
double Match(const Samples& recording, const Samples& cue, long frame, long frames) {
  double dot = 0, rr = 0, cc = 0;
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

// The frames of a cue up to its last audible one: the files end in silence, and the next cue
// of one event may start in it.
long AudibleFrames(const Samples& cue) {
  long last = 0;
  for (long i = 0; i * 2 + 1 < static_cast<long>(cue.size()); ++i) {
    if (std::abs(cue[i * 2]) + std::abs(cue[i * 2 + 1]) > 300) last = i;
  }
  return last + 1;
}

struct Key {
  Clock::time_point at;
  ui::sound::CueAt cue;
  bool first = true;  // of its key's cues: the others follow it, after a gap
};

// Finds each key's cue in the recording, in order, in its column's channel, and prints the time
// from the keys to their cues.
void FindInOrder(const Recorder& recorder, const std::vector<Key>& keys) {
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
        const double m = Match(recording, cues[static_cast<std::size_t>(i)], f,
                               AudibleFrames(cues[static_cast<std::size_t>(i)]));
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
          RightShare(recording, best_frame, AudibleFrames(cues[static_cast<std::size_t>(best)]));
      QVERIFY2(std::abs(share - expected) < 0.1,
               qPrintable(QString("%1 of column %2: right share %3, not %4")
                              .arg(name)
                              .arg(key.cue.column)
                              .arg(share)
                              .arg(expected)));
    }
    if (key.first) {
      delays_ms.push_back(
          (static_cast<double>(best_frame) - static_cast<double>(recorder.FrameAt(key.at))) *
          1000.0 / kRate);
    }
    from = best_frame + AudibleFrames(cues[static_cast<std::size_t>(best)]);
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  const auto at = [&](double q) {
    return delays_ms[std::min(delays_ms.size() - 1, std::size_t(q * double(delays_ms.size())))];
  };
  std::printf("key to cue: median %.0f ms, 90th percentile %.0f ms, of %zu keys\n", at(0.5),
              at(0.9), delays_ms.size());
}

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_.Open(); }
  void cleanup() { window_.Close(); }

  void aLevelIsHeardCueByCueInItsColumnsChannel();
  void theClockTheLevelsEndAndTheFourthLockAreHeard();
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
  FindInOrder(recorder, keys);
}

void SoundTest::theClockTheLevelsEndAndTheFourthLockAreHeard() {
  TurnSound(true);
  W().SetSpeed(1);  // a completed column clears at once
  // The first level's whole deck, each card with its column: eight columns of 21, two left
  // open at 11, and the six jokers; then the second level's twelve tens, three to a column.
  constexpr int kJack = 11, kQueen = 12, kKing = 13, kAce = 14, kJoker = 15;
  const std::pair<int, int> level_one[] = {
      {10, 1},     {kAce, 1},   {10, 2},     {kAce, 2},  {kJack, 3}, {9, 3},      {2, 3},
      {kQueen, 4}, {9, 4},      {2, 4},      {kKing, 1}, {8, 1},     {3, 1},      {kKing, 2},
      {8, 2},      {3, 2},      {kJack, 3},  {7, 3},     {4, 3},     {kQueen, 4}, {7, 4},
      {4, 4},      {5, 1},      {6, 1},      {5, 2},     {6, 2},     {kJoker, 3}, {kJoker, 4},
      {kJoker, 3}, {kJoker, 4}, {kJoker, 3}, {kJoker, 4}};
  window_.random->script.clear();
  for (const auto& [kind, column] : level_one) window_.random->script.push_back(kind);
  for (int round = 0; round < 3; ++round) {
    for (int kind : {10, kJack, kQueen, kKing}) window_.random->script.push_back(kind);
  }
  W().NewGame();
  Recorder recorder;
  recorder.Start();
  QTRY_VERIFY_WITH_TIMEOUT(recorder.running(), 10000);
  QTest::qWait(300);
  std::vector<Key> keys;
  keys.push_back({Clock::now(), {Cue::kPlacedLow, 1}});
  W().ColumnClick(1);
  QTest::qWait(700);
  // The rest of the level played quickly, unheard here, but its last card: a joker, and the
  // level's end after it.
  for (std::size_t move = 1; move + 1 < std::size(level_one); ++move) {
    W().ColumnClick(level_one[move].second);
    QTest::qWait(20);
  }
  QTest::qWait(900);
  keys.push_back({Clock::now(), {Cue::kMade21, 4}});
  keys.push_back({Clock::now(), {Cue::kLevelEnd}, false});
  W().ColumnClick(4);
  QTest::qWait(1200);
  QCOMPARE(int(W().game().state().level), 2);
  for (int column = 1; column <= 4; ++column) {
    for (const Cue cue : {Cue::kPlacedLow, Cue::kPlacedHigh, Cue::kLocked}) {
      keys.push_back({Clock::now(), {cue, column}});
      W().ColumnClick(column);
      QTest::qWait(700);
    }
  }
  // The fourth lock: the column's own cue, then the game's end by the locks.
  keys.push_back({keys.back().at, {Cue::kAllLocked}, false});
  QTest::qWait(700);
  QVERIFY(!W().game().state().game_active);
  // The clock's warnings at 1:00, 0:30 and 0:10, and the game's end as its time runs out. The
  // window's own clock ticks too, while the test waits.
  window_.random->script = {2, 5};
  W().NewGame();
  QTest::qWait(300);
  keys.push_back({Clock::now(), {Cue::kPlacedLow, 2}});
  W().ColumnClick(2);  // the clock starts
  QTest::qWait(700);
  for (const auto& [seconds, cue] : {std::pair{60, Cue::kWarning60}, std::pair{30, Cue::kWarning30},
                                     std::pair{10, Cue::kWarning10}, std::pair{0, Cue::kGameEnd}}) {
    while (W().game().state().seconds_left > seconds + 1) W().OnClockTick();
    keys.push_back({Clock::now(), {cue}});
    W().OnClockTick();
    QTest::qWait(900);
  }
  QVERIFY(!W().game().state().game_active);
  recorder.Stop();
  FindInOrder(recorder, keys);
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
