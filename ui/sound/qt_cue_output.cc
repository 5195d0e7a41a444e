// The cues through Qt Multimedia's sound effects: the module vimbo21-sound.so (cue_output.h).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <array>
#include <memory>

#include "ui/sound/cue_output.h"

namespace ui::sound {

namespace {

// Qt's sound server client warns on its own as it fails to connect; the player says it once, in
// its own words.
QtMessageHandler previous_handler = nullptr;
void WithoutServerWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (message.startsWith("PulseAudioService:")) return;
  if (previous_handler != nullptr) previous_handler(type, context, message);
}

class QtCueOutput : public CueOutput {
 public:
  QtCueOutput(const QAudioDevice& device, const QString& folder) : device_(device) {
    for (int index = 0; index < kCueCount; ++index) {
      const auto cue = static_cast<Cue>(index);
      const int first = OfColumn(cue) ? 1 : 0;
      const int last = OfColumn(cue) ? kColumns : 0;
      for (int column = first; column <= last; ++column) {
        auto effect = std::make_unique<QSoundEffect>(device);
        effect->setSource(
            QUrl::fromLocalFile(folder + QString::fromStdString(CueFileName(cue, column))));
        effects_[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)] =
            std::move(effect);
      }
    }
  }

  bool Start(Cue cue, int column) override {
    QSoundEffect* loaded =
        effects_[static_cast<std::size_t>(cue)][static_cast<std::size_t>(column)].get();
    if (loaded == nullptr || loaded->status() == QSoundEffect::Error) return false;
    // Each cue plays on an effect of its own, made for it from the sample loaded (or loading) and
    // gone when it ends. Played again, one effect would stop itself: Qt 6.4's effect restarts a
    // stream it still counts as playing by stopping it, and a stream's late "stopped" from the
    // sound server ends the next play of the same effect.
    auto* effect = new QSoundEffect(device_, &plays_);
    effect->setSource(loaded->source());
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
      if (!effect->isPlaying()) effect->deleteLater();
    });
    // A stream the sound server never reports ended is not kept for ever.
    QTimer::singleShot(kLongestCueMs, effect, &QObject::deleteLater);
    effect->play();
    return true;
  }

 private:
  // Long enough for any cue and the silence after it.
  static constexpr int kLongestCueMs = 3000;

  QAudioDevice device_;
  QObject plays_;  // the effects playing, each made for one cue
  // The samples, loaded once, by cue and column (index 0 for the middle ones); never played
  // themselves.
  std::array<std::array<std::unique_ptr<QSoundEffect>, kColumns + 1>, kCueCount> effects_;
};

}  // namespace

}  // namespace ui::sound

extern "C" __attribute__((visibility("default"))) ui::sound::CueOutput* vimbo21_make_cue_output(
    const char* folder) {
  using ui::sound::previous_handler;
  previous_handler = qInstallMessageHandler(ui::sound::WithoutServerWarnings);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previous_handler);
  if (device.isNull()) return nullptr;
  return new ui::sound::QtCueOutput(device, QString::fromUtf8(folder));
}
