// The cues through Qt Multimedia's sound effects: the module vimbo21-sound.so (cue_output.h).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QString>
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
  QtCueOutput(const QAudioDevice& device, const QString& folder) {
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
    QSoundEffect* effect =
        effects_[static_cast<std::size_t>(cue)][static_cast<std::size_t>(column)].get();
    if (effect == nullptr || effect->status() == QSoundEffect::Error) return false;
    effect->play();
    return true;
  }

 private:
  // By cue and column (index 0 for the middle ones).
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
