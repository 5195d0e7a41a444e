// The level's one-second clock and the two pauses that hold it: the one the player asks for and
// the one the window causes while it is away (another window active, minimised, hidden). The
// rules start and stop the clock and never learn of a pause; the window tells the clock when it
// is away and shows or hides the cover when the clock says it paused.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace ui {

class LevelClock : public QObject {
  Q_OBJECT

 public:
  // interval: one tick of the level (a second in the game); resume_grace: how long after the
  // window's own pause ends a click is taken as the one that brought the window back.
  explicit LevelClock(QObject* parent = nullptr, int interval_ms = 1000, int resume_grace_ms = 400);

  // Starts the clock: a full interval before the first tick. A window that is away pauses it
  // at once.
  void Start();
  // Stops the clock; a pause that held it ends with it.
  void Stop();
  // True while a level is timed: the clock ticks or a pause holds it. A paused game is still a
  // game under way.
  bool running() const { return timer_.isActive() || paused_; }
  // True while a pause holds the clock: the player's or the window's.
  bool paused() const { return paused_; }
  // True while the pause is the player's: it ends only at the player's word.
  bool players_pause() const { return players_pause_; }
  // True when the player may pause or resume now: a pause holds the clock, or it ticks.
  bool can_pause() const { return paused_ || timer_.isActive(); }
  // True within the grace after the window's pause ended: a click then was aimed at the cover.
  bool just_resumed() const;

  // The window is away (true) or back (false). Away pauses a ticking clock; back resumes it
  // unless the player asked for the pause.
  void SetAway(bool away);
  // The player's "Пауза": on, or off again; nothing when no clock runs. True when it changed.
  bool TogglePlayersPause();
  // A new game or its end: any pause is dropped and the clock, if it ran, goes on with a full
  // interval (unless the window is away, which pauses it again).
  void EndPause();

 signals:
  // One interval of the level has passed; never while paused.
  void tick();
  // A pause began or ended, or became the player's or the window's; also when can_pause changes.
  void pauseChanged();

 private:
  // Takes or ends a pause as the player's wish and the window's state now ask.
  void Update();
  void OnTimeout();

  QTimer timer_;
  QElapsedTimer resumed_;  // since the window's pause last ended
  const int interval_ms_;
  const int resume_grace_ms_;
  bool away_ = false;
  bool players_pause_ = false;
  bool paused_ = false;
  int paused_remaining_ms_ = 0;  // of the interval under way when the pause began
};

}  // namespace ui
