// The board as a screen reader meets it: run on a real display with the accessibility bridge on
// (see with_accessibility_bus.sh), it reads every element through QAccessible after a scripted
// game, checks that each change was announced and that each move is told as a notification.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

#include "board/board.h"
#include "tests/ui/ui_test_support.h"
#include "ui/announcer.h"
#include "ui/main_window.h"
#include "ui/text_element.h"
#include "ui/time_bar.h"
#include "ui/vimbo_application.h"

namespace {

// Every accessibility event the program sends: the object and the event's type.
std::vector<std::pair<QObject*, QAccessible::Event>> g_events;
void RecordEvent(QAccessibleEvent* event) { g_events.emplace_back(event->object(), event->type()); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  ui_testing::TestWindow test_;
  std::unique_ptr<ScriptedRandom>& random_ = test_.random;
  std::unique_ptr<ui::MainWindow>& window_ = test_.window;

  QWidget* Element(const char* name) { return window_->findChild<QWidget*>(name); }
  QString Name(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString("(none)");
  }
  QString Name(const char* element) { return Name(Element(element)); }
  QString Text(const char* element) {
    return window_->findChild<ui::TextElement*>(element)->text();
  }
  bool Announced(QObject* object, QAccessible::Event type) {
    return std::find(g_events.begin(), g_events.end(), std::make_pair(object, type)) !=
           g_events.end();
  }

 private slots:
  void initTestCase() {
    // The bridge comes up with the event loop once it has found the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(&RecordEvent);
  }

  void init() {
    test_.Open();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The game's clock runs only while its window is the active one.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->findChild<QAction*>("speedVeryFast")->trigger();  // no pause for a full column
    g_events.clear();
  }

  void cleanup() { test_.Close(); }

  void theBoardReadsAsItShows() {
    QCOMPARE(Name("currentCard"), QString::fromUtf8("Карта: нет"));
    QCOMPARE(Name("column2"), QString::fromUtf8("Столбец 2: пусто"));

    // 10 and 6 into column 1; a joker completes column 2; a 9 locks column 1; an ace and a 5
    // into column 3, the ace counting 11.
    random_->script = {10, 6, board::kJokerKind, 9, board::kAceKind, 5, 8};
    window_->NewGame();
    QCOMPARE(Name("currentCard"), QString::fromUtf8("Карта: десятка, 10"));
    window_->ColumnClick(1);
    window_->ColumnClick(1);
    QCOMPARE(Name("column1"), QString::fromUtf8("Столбец 1: 16 очков, 2 карты"));
    QCOMPARE(Name("currentCard"), QString::fromUtf8("Карта: джокер"));
    window_->ColumnClick(2);
    QCOMPARE(Name("column2"), QString::fromUtf8("Столбец 2: пусто"));
    window_->ColumnClick(1);
    // A locked column's cards still earn their bonus at the end of the level.
    QCOMPARE(Name("column1"), QString::fromUtf8("Столбец 1: закрыт, перебор, 3 карты"));
    QCOMPARE(Name("currentCard"), QString::fromUtf8("Карта: туз, 1 или 11"));
    window_->ColumnClick(3);
    // A press by the screen reader places the card as a click does.
    QAccessibleInterface* column3 = QAccessible::queryAccessibleInterface(Element("column3"));
    QCOMPARE(column3->role(), QAccessible::Button);
    QVERIFY(column3->state().focusable);
    column3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // An ace that counts 11 is told: 16 with it is not 16 without it.
    QCOMPARE(Name("column3"), QString::fromUtf8("Столбец 3: 16 очков, туз за 11, 2 карты"));
    QCOMPARE(Name("column4"), QString::fromUtf8("Столбец 4: пусто"));
    window_->OnClockTick();
    window_->OnClockTick();

    // Every text reads exactly as the board shows it.
    QCOMPARE(Name("score"), QString::fromUtf8("Счёт: ") + Text("score"));
    QCOMPARE(Text("score"), QString::number(6 * 50 + 200));
    QCOMPARE(Name("timeLeft"), QString::fromUtf8("Время: 2:58"));
    QCOMPARE(Name("cardsLeft"), QString::fromUtf8("В колоде: ") + Text("cardsLeft"));
    QCOMPARE(Text("cardsLeft"), QString("26"));
    // The time bar reads as the time left, in step with the clock, and is not read out on its
    // own as it fills.
    auto* bar = window_->findChild<ui::TimeBar*>("timeBar");
    QAccessibleInterface* bar_face = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(bar_face->role(), QAccessible::ProgressBar);
    QCOMPARE(bar_face->text(QAccessible::Name), QString::fromUtf8("Осталось времени"));
    QCOMPARE(bar_face->text(QAccessible::Value), QString("2:58"));
    QCOMPARE(bar_face->valueInterface()->currentValue().toInt(), 178);
    QCOMPARE(bar_face->valueInterface()->maximumValue().toInt(), 180);
    QVERIFY(!Announced(bar, QAccessible::ValueChanged));

    // Each change was announced to the screen reader.
    for (const char* element :
         {"score", "timeLeft", "cardsLeft", "currentCard", "column1", "column2", "column3"}) {
      QVERIFY2(Announced(Element(element), QAccessible::NameChanged), element);
    }
  }

  // After each command, what changed is told as a notification that appears anew, the focus
  // staying where it is.
  void eachMoveIsToldAsANotification() {
    auto* announcer = window_->findChild<ui::Announcer*>("announcer");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(face->role(), QAccessible::Notification);
    window_->findChild<QWidget*>("column2")->setFocus(Qt::TabFocusReason);

    struct Step {
      std::function<void()> command;
      const char* told;
    };
    // 10, then 6 and 5 complete column 1; an ace into column 2; 9, 8 and 7 lock column 3.
    random_->script = {10, 6, 5, board::kAceKind, 9, 8, 7, 2};
    const Step steps[] = {
        {[&] { window_->NewGame(); }, "Уровень сложности: Простой (32 карты). Карта: десятка, 10"},
        {[&] { window_->ColumnClick(1); }, "Столбец 1: 10 очков, 1 карта. Карта: шестёрка, 6"},
        {[&] { window_->ColumnClick(1); }, "Столбец 1: 16 очков, 2 карты. Карта: пятёрка, 5"},
        {[&] { window_->ColumnClick(1); },
         "Столбец 1: 21 очко, 3 карты, собран. Счёт: 250. Карта: туз, 1 или 11"},
        {[&] { window_->ColumnClick(2); },
         "Столбец 2: 11 очков, туз за 11, 1 карта. Карта: девятка, 9"},
        {[&] { window_->ColumnClick(3); }, "Столбец 3: 9 очков, 1 карта. Карта: восьмёрка, 8"},
        {[&] { window_->ColumnClick(3); }, "Столбец 3: 17 очков, 2 карты. Карта: семёрка, 7"},
        {[&] { window_->ColumnClick(3); }, "Столбец 3: закрыт, перебор, 3 карты. Карта: двойка, 2"},
    };
    for (const Step& step : steps) {
      g_events.clear();
      step.command();
      QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(step.told));
      QVERIFY2(Announced(announcer, QAccessible::ObjectShow), step.told);
      QCOMPARE(QApplication::focusWidget(), Element("column2"));
    }
    // The clock is told only when it runs short.
    g_events.clear();
    for (int tick = 0; tick < 119; ++tick) window_->OnClockTick();
    QVERIFY(!Announced(announcer, QAccessible::ObjectShow));
    window_->OnClockTick();
    QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8("Осталась минута"));
  }

  // The 20 card slots, the marks and the background are left out: the columns speak for them.
  void onlyTheElementsThatCarryAValueAreShown() {
    std::set<QString> shown;
    for (QWidget* widget : window_->centralWidget()->findChildren<QWidget*>()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      if (face != nullptr && !face->state().invisible) shown.insert(widget->objectName());
    }
    QCOMPARE(shown, (std::set<QString>{"currentCard", "cardsLeft", "score", "timeLeft", "timeBar",
                                       "column1", "column2", "column3", "column4"}));
    // The notification and the pause cover appear only when they have something to say.
    QVERIFY(!window_->findChild<QWidget*>("announcer")->isVisible());
    QVERIFY(!window_->findChild<QWidget*>("pauseCover")->isVisible());
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
