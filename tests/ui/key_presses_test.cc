// A held key's repeats told from new presses, as they come from X11 (a release and a press of one
// time stamp, marked by Qt or not), and as a screen reader's bridge passes them on (no time
// stamps, marks kept).
#include <QKeyEvent>
#include <QList>
#include <QTest>

#include "ui/board/key_presses.h"

namespace {

struct Event {
  bool press;
  Qt::Key key;
  bool marked;        // isAutoRepeat()
  quint64 timestamp;  // 0: none
  qint64 at_ms;       // by the steady clock
  bool new_press;     // for a press: what it must count as
};

}  // namespace

Q_DECLARE_METATYPE(QList<Event>)

class KeyPressesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPressIsToldFromARepeat_data() {
    QTest::addColumn<QList<Event>>("events");
    const Qt::Key one = Qt::Key_1, two = Qt::Key_2;
    QTest::newRow("a press") << QList<Event>{{true, one, false, 1000, 0, true}};
    QTest::newRow("held under X11: pairs of one time stamp, some marked by Qt") << QList<Event>{
        {true, one, false, 1000, 0, true},    {false, one, false, 1660, 660, false},
        {true, one, false, 1660, 660, false}, {false, one, true, 1700, 700, false},
        {true, one, true, 1700, 700, false},  {false, one, false, 1740, 740, false},
        {true, one, false, 1740, 741, false}, {false, one, false, 1790, 790, false}};
    QTest::newRow("pressed again soon after the release: two presses")
        << QList<Event>{{true, one, false, 1000, 0, true},
                        {false, one, false, 1090, 90, false},
                        {true, one, false, 1110, 110, true}};
    QTest::newRow("a repeat of one key is no repeat of another")
        << QList<Event>{{true, one, false, 1000, 0, true},
                        {false, one, false, 1660, 660, false},
                        {true, two, false, 1660, 660, true}};
    QTest::newRow("through a screen reader: no time stamps, a repeat's pair close together")
        << QList<Event>{{true, one, false, 0, 0, true},       {false, one, false, 0, 700, false},
                        {true, one, false, 0, 703, false},    {false, one, false, 0, 740, false},
                        {true, one, true, 0, 790, false},     {false, one, false, 0, 800, false},
                        {true, one, false, 0, 800 + 30, true}};
    QTest::newRow("a press whose release was lost (taken during a wait) is new")
        << QList<Event>{{true, one, false, 1000, 0, true}, {true, one, false, 2000, 1000, true}};
  }
  void eachPressIsToldFromARepeat() {
    QFETCH(QList<Event>, events);
    ui::KeyPresses presses;
    for (int n = 0; n < events.size(); ++n) {
      const Event& e = events[n];
      QKeyEvent event(e.press ? QEvent::KeyPress : QEvent::KeyRelease, e.key, Qt::NoModifier,
                      QString(), e.marked);
      event.setTimestamp(e.timestamp);
      if (e.press) {
        QVERIFY2(presses.IsNewPress(event, e.at_ms) == e.new_press, qPrintable(QString::number(n)));
      } else {
        presses.Released(event, e.at_ms);
      }
    }
  }

  // The keypad's 1 is a key of its own.
  void theKeypadIsApart() {
    ui::KeyPresses presses;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier);
    release.setTimestamp(500);
    presses.Released(release, 0);
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier);
    keypad.setTimestamp(500);
    QVERIFY(presses.IsNewPress(keypad, 0));
    QKeyEvent main_row(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
    main_row.setTimestamp(500);
    QVERIFY(!presses.IsNewPress(main_row, 0));
  }
};

QTEST_MAIN(KeyPressesTest)

#include "key_presses_test.moc"
