// The cues through Qt Multimedia.
#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <utility>

namespace ui::sound {

namespace {

// The gap between two cues of one outcome: the first one's length, or about.
constexpr int kGapMs = 150;

// Qt's sound server client warns on its own as it fails to connect; the player says it once, in
// its own words.
QtMessageHandler previous_handler = nullptr;
void WithoutServerWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (message.startsWith("PulseAudioService:")) return;
  if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

SoundPlayer::SoundPlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::SetOn(bool on) {
  on_ = on;
  if (on_ && !loaded_ && !silent_) QTimer::singleShot(0, this, [this] { Load(); });
}

bool SoundPlayer::Load() {
  if (loaded_ || silent_) return loaded_;
  previous_handler = qInstallMessageHandler(WithoutServerWarnings);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previous_handler);
  if (device.isNull()) {
    GoSilent("no sound server or no output device");
    return false;
  }
  for (int index = 0; index < kCueCount; ++index) {
    const auto cue = static_cast<Cue>(index);
    for (int column = OfColumn(cue) ? 1 : 0; column <= (OfColumn(cue) ? kColumns : 0); ++column) {
      auto* effect = new QSoundEffect(device, this);
      const QString path = folder_ + QString::fromStdString(CueFileName(cue, column));
      connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
        if (effect->status() == QSoundEffect::Error) GoSilent("cannot play " + path);
      });
      effect->setSource(QUrl::fromLocalFile(path));
      effects_[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)] = effect;
    }
  }
  loaded_ = true;
  return true;
}

void SoundPlayer::GoSilent(const QString& why) {
  if (silent_) return;
  silent_ = true;
  std::fprintf(stderr, "vimbo21: %s: playing without sound\n", qPrintable(why));
}

void SoundPlayer::BeforeBox(const engine::Outcome& so_far) { Play(choice_.BeforeBox(so_far)); }

void SoundPlayer::After(const engine::Outcome& outcome) { Play(choice_.After(outcome)); }

void SoundPlayer::Refused(engine::Refusal refusal, int column) {
  Play(CueChoice::Refused(refusal, column));
}

void SoundPlayer::Nothing() { Play({{Cue::kNothing}}); }

void SoundPlayer::Paused(bool paused) { Play({{paused ? Cue::kPause : Cue::kResume}}); }

void SoundPlayer::Play(const std::vector<CueAt>& cues) {
  if (!on_ || cues.empty() || !Load()) return;
  Start(cues.front());
  for (std::size_t i = 1; i < cues.size(); ++i) {
    QTimer::singleShot(static_cast<int>(i) * kGapMs, this, [this, cue = cues[i]] {
      if (on_) Start(cue);
    });
  }
}

void SoundPlayer::Start(const CueAt& cue) {
  if (silent_) return;
  QSoundEffect* effect =
      effects_[static_cast<std::size_t>(cue.cue)][static_cast<std::size_t>(cue.column)];
  if (effect != nullptr) effect->play();
}

}  // namespace ui::sound
