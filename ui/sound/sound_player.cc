// The cues of the board, chosen by CueChoice and played by the sound module.
#include "ui/sound/sound_player.h"

#include <QLibrary>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace ui::sound {

namespace {

// The gap between two cues of one outcome: the first one's length, or about.
constexpr int kGapMs = 150;

}  // namespace

SoundPlayer::SoundPlayer(QString folder, QString module, bool on, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), module_(std::move(module)), on_(on) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::SetOn(bool on) {
  on_ = on;
  if (on_ && !loaded_ && !silent_) QTimer::singleShot(0, this, [this] { Load(); });
}

bool SoundPlayer::Load() {
  if (loaded_ || silent_) return loaded_;
  library_ = std::make_unique<QLibrary>(module_);
  const auto make = reinterpret_cast<MakeCueOutput>(library_->resolve(kMakeCueOutput));
  if (make == nullptr) {
    GoSilent("no sound module (" + library_->errorString() + ")");
    return false;
  }
  output_.reset(make(folder_.toUtf8().constData()));
  if (output_ == nullptr) {
    GoSilent("no sound server or no output device");
    return false;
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
  // The first outcome heard with sound on loads the cues, those of the first game's start among
  // them, which has none.
  if (!on_ || !Load() || cues.empty()) return;
  Start(cues.front());
  for (std::size_t i = 1; i < cues.size(); ++i) {
    QTimer::singleShot(static_cast<int>(i) * kGapMs, this, [this, cue = cues[i]] {
      if (on_) Start(cue);
    });
  }
}

void SoundPlayer::Start(const CueAt& cue) {
  if (silent_ || output_ == nullptr) return;
  if (!output_->Start(cue.cue, cue.column)) {
    GoSilent("cannot play " + folder_ + QString::fromStdString(CueFileName(cue.cue, cue.column)));
  }
}

}  // namespace ui::sound
