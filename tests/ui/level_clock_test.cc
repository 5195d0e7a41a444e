// The level's clock alone: which pause holds it after each step, and that it ticks exactly when
// no pause does.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/level_clock.h"

namespace {

enum class Step { kStart, kStop, kAway, kBack, kToggle, kEndPause };

struct Expected {
  bool paused;
  bool players;
  bool running;
  bool can_pause;
};

struct Move {
  Step step;
  Expected after;
};

constexpr int kInterval = 40;

}  // namespace

Q_DECLARE_METATYPE(std::vector<Move>)

class LevelClockTest : public QObject {
  Q_OBJECT

 private slots:
  void eachStepLeavesTheClockAsExpected_data() {
    QTest::addColumn<std::vector<Move>>("moves");
    constexpr Expected kTicking{false, false, true, true};
    constexpr Expected kStopped{false, false, false, false};
    constexpr Expected kPlayers{true, true, true, true};
    constexpr Expected kWindows{true, false, true, true};
    using enum Step;
    QTest::newRow("the player pauses and resumes")
        << std::vector<Move>{{kStart, kTicking}, {kToggle, kPlayers}, {kToggle, kTicking}};
    QTest::newRow("the window goes away and comes back")
        << std::vector<Move>{{kStart, kTicking}, {kAway, kWindows}, {kBack, kTicking}};
    QTest::newRow("the player's pause outlasts the window's return")
        << std::vector<Move>{{kStart, kTicking},
                             {kToggle, kPlayers},
                             {kAway, kPlayers},
                             {kBack, kPlayers},
                             {kToggle, kTicking}};
    QTest::newRow("the player's pause taken while away stays the player's")
        << std::vector<Move>{{kStart, kTicking},
                             {kAway, kWindows},
                             {kToggle, kPlayers},
                             {kBack, kPlayers},
                             {kToggle, kTicking}};
    QTest::newRow("the player ends a pause while the window is away")
        << std::vector<Move>{{kStart, kTicking},
                             {kToggle, kPlayers},
                             {kAway, kPlayers},
                             {kToggle, kWindows},
                             {kBack, kTicking}};
    QTest::newRow("a clock started while away pauses at once")
        << std::vector<Move>{{kAway, kStopped}, {kStart, kWindows}, {kBack, kTicking}};
    QTest::newRow("stopping ends any pause")
        << std::vector<Move>{{kStart, kTicking}, {kToggle, kPlayers}, {kStop, kStopped},
                             {kStart, kTicking}, {kAway, kWindows},   {kStop, kStopped}};
    QTest::newRow("no clock, nothing to pause") << std::vector<Move>{
        {kToggle, kStopped}, {kAway, kStopped}, {kBack, kStopped}, {kEndPause, kStopped}};
    QTest::newRow("a new game ends the player's pause and the clock goes on")
        << std::vector<Move>{{kStart, kTicking}, {kToggle, kPlayers}, {kEndPause, kTicking}};
    QTest::newRow("a new game while away leaves the window's pause")
        << std::vector<Move>{{kStart, kTicking},
                             {kToggle, kPlayers},
                             {kAway, kPlayers},
                             {kEndPause, kWindows},
                             {kBack, kTicking}};
  }

  void eachStepLeavesTheClockAsExpected() {
    QFETCH(std::vector<Move>, moves);
    ui::LevelClock clock(nullptr, kInterval);
    QSignalSpy ticks(&clock, &ui::LevelClock::tick);
    int step_number = 0;
    for (const Move& move : moves) {
      ++step_number;
      switch (move.step) {
        case Step::kStart:
          clock.Start();
          break;
        case Step::kStop:
          clock.Stop();
          break;
        case Step::kAway:
          clock.SetAway(true);
          break;
        case Step::kBack:
          clock.SetAway(false);
          break;
        case Step::kToggle:
          clock.TogglePlayersPause();
          break;
        case Step::kEndPause:
          clock.EndPause();
          break;
      }
      const QByteArray where = "after step " + QByteArray::number(step_number);
      QVERIFY2(clock.paused() == move.after.paused, where);
      QVERIFY2(clock.players_pause() == move.after.players, where);
      QVERIFY2(clock.running() == move.after.running, where);
      QVERIFY2(clock.can_pause() == move.after.can_pause, where);
      // It ticks exactly when it runs and no pause holds it: a tick is waited for as long as a
      // loaded machine may take; none comes in a few intervals.
      ticks.clear();
      const bool ticking = move.after.running && !move.after.paused;
      if (ticking) {
        QVERIFY2(ticks.wait(5000), where);
      } else {
        QTest::qWait(3 * kInterval + kInterval / 2);
        QVERIFY2(ticks.count() == 0, where);
      }
    }
  }

  // A pause keeps the rest of the second it began in: pausing gains the player no time, and
  // costs none either. Read from the clock's own timer, bounded by what was measured around
  // the pause, so that a machine slow to wake the test is never taken for the clock.
  void aPauseKeepsTheRestOfTheSecond() {
    ui::LevelClock clock(nullptr, 1000);
    auto* timer = clock.findChild<QTimer*>("clock");
    QVERIFY(timer != nullptr);
    QSignalSpy ticks(&clock, &ui::LevelClock::tick);
    clock.Start();
    QTRY_VERIFY(timer->isActive() && timer->remainingTime() <= 700);  // part of a second gone
    QElapsedTimer around_pause;
    around_pause.start();
    const int left_before = timer->remainingTime();
    clock.SetAway(true);
    const int left_at_most = left_before + 1;  // the timer's milliseconds are rounded
    const int left_at_least = left_before - static_cast<int>(around_pause.elapsed()) - 1;
    QVERIFY(!timer->isActive());
    ticks.clear();
    QTest::qWait(1500);
    QCOMPARE(ticks.count(), 0);
    clock.SetAway(false);
    QVERIFY(timer->isActive());
    const QByteArray kept = QByteArray::number(timer->interval()) + " ms kept of " +
                            QByteArray::number(left_at_least) + ".." +
                            QByteArray::number(left_at_most);
    QVERIFY2(timer->interval() >= left_at_least && timer->interval() <= left_at_most, kept);
    // Then whole seconds again.
    QVERIFY(ticks.wait(5000));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(timer->interval(), 1000);
  }

  // Only the window's own pause gives the grace that drops the click which brought it back; it
  // lasts as long as it was made, measured from before the return.
  void theWindowsReturnHasAGrace() {
    constexpr int kGrace = 300;
    ui::LevelClock clock(nullptr, 1000, kGrace);
    QVERIFY(!clock.just_resumed());
    clock.Start();
    clock.SetAway(true);
    QVERIFY(!clock.just_resumed());
    QElapsedTimer since_back;
    since_back.start();
    clock.SetAway(false);
    QVERIFY(clock.just_resumed() || since_back.elapsed() >= kGrace);
    QTRY_VERIFY_WITH_TIMEOUT(!clock.just_resumed(), 10000);
    QVERIFY2(since_back.elapsed() >= kGrace, QByteArray::number(since_back.elapsed()));
  }

  void pauseChangesAreSignalled() {
    ui::LevelClock clock(nullptr, 1000);
    QSignalSpy changes(&clock, &ui::LevelClock::pauseChanged);
    clock.Start();
    changes.clear();
    QVERIFY(clock.TogglePlayersPause());
    QCOMPARE(changes.count(), 1);
    clock.Stop();
    QCOMPARE(changes.count(), 2);
    QVERIFY(!clock.TogglePlayersPause());
    QCOMPARE(changes.count(), 2);
  }
};

QTEST_GUILESS_MAIN(LevelClockTest)
#include "level_clock_test.moc"
