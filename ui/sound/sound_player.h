// The cues heard through the desktop's sound server. Its module (cue_output.h), and Qt Multimedia
// with it, is loaded only when sound is first wanted; with no module, no sound server or no
// output device the game plays on silent, and says so once on stderr.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "engine/outcome.h"
#include "ui/sound/cue_choice.h"
#include "ui/sound/cue_output.h"

class QLibrary;

namespace ui::sound {

class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  // folder: where the cues' files are, ending with "/"; module: the file of the sound server's
  // module (storage::Locations::sound_folder and sound_module).
  // on: sound is on from the start, loaded by the first outcome, not by start-up.
  SoundPlayer(QString folder, QString module, bool on, QObject* parent);
  ~SoundPlayer() override;

  bool on() const { return on_; }
  // Sound turned on loads the cues at the next turn of the event loop, unless they are loaded.
  void SetOn(bool on);

  // An outcome of the rules, before a box it shows and then whole (CueChoice).
  void BeforeBox(const engine::Outcome& so_far);
  void After(const engine::Outcome& outcome);
  // A key on column 1..4 (0: none) the rules refused, or one dropped by the window.
  void Refused(engine::Refusal refusal, int column);
  void Nothing();
  // The player's pause began or ended.
  void Paused(bool paused);

 private:
  // Starts the first cue at once and each next one as the one before it ends.
  void Play(const std::vector<CueAt>& cues);
  void Start(const CueAt& cue);
  // Loads the module and the cues; false (said once) when there is no module or no device.
  bool Load();
  void GoSilent(const QString& why);

  QString folder_;
  QString module_;
  bool on_ = false;
  bool loaded_ = false;
  bool silent_ = false;  // no sound server or no device: never tried again
  CueChoice choice_;
  std::unique_ptr<QLibrary> library_;
  std::unique_ptr<CueOutput> output_;
};

}  // namespace ui::sound
