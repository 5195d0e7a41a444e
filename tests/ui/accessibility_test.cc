// The board as a screen reader meets it: run on a real display with the accessibility bridge on
// (see with_accessibility_bus.sh), it reads every element through QAccessible after a scripted
// game, checks that each change was announced and that each move is told as a notification.
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

#include "board/board.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/text_element.h"
#include "ui/board/time_bar.h"
#include "ui/frame/vimbo_application.h"
#include "ui/main_window.h"
#include "ui/speech/announcer.h"
#include "ui/windows/results_window.h"

namespace {

// Every accessibility event the program sends: the object and the event's type; and the child
// of each focus event.
std::vector<std::pair<QObject*, QAccessible::Event>> g_events;
std::vector<std::pair<QObject*, int>> g_focused_children;
void RecordEvent(QAccessibleEvent* event) {
  g_events.emplace_back(event->object(), event->type());
  if (event->type() == QAccessible::Focus) {
    g_focused_children.emplace_back(event->object(), event->child());
  }
}

// The names a screen reader can reach under face: every object not invisible, and its
// children.
void ShownNames(QAccessibleInterface* face, QStringList& names) {
  if (face == nullptr || face->state().invisible) return;
  names << face->text(QAccessible::Name);
  for (int n = 0; n < face->childCount(); ++n) ShownNames(face->child(n), names);
}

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
    // It sits in a status line, where a screen reader says no role word before it; a few
    // seconds on, both are gone, and no old message is read as part of the board.
    QCOMPARE(face->parent()->role(), QAccessible::StatusBar);
    QVERIFY(!face->state().invisible && !face->parent()->state().invisible);
    QTRY_VERIFY_WITH_TIMEOUT(face->state().invisible && face->parent()->state().invisible, 10000);
  }

  // Check and radio items read their state both ways: checked, or off in their name.
  void menuItemsReadTheirStateBothWays() {
    struct Item {
      const char* name;
      const char* on;
      const char* off;
    };
    const Item items[] = {
        {"offerLowResults", "Заносить в таблицу результаты меньше 15000",
         "Заносить в таблицу результаты меньше 15000, выключено"},
        {"speedSlow", "Медленно", "Медленно, не выбрано"},
        {"levelTime0", "Без ограничения", "Без ограничения, не выбрано"},
        {"skin2", nullptr, nullptr},
    };
    for (const Item& item : items) {
      auto* action = window_->findChild<QAction*>(item.name);
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(action);
      QVERIFY2(face != nullptr, item.name);
      QCOMPARE(face->role(), QAccessible::MenuItem);
      // Where its menu lists it, or a screen reader cannot place it.
      auto* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
      QVERIFY(menu != nullptr && face->parent() != nullptr);
      QCOMPARE(face->parent()->indexOfChild(face),
               static_cast<int>(menu->actions().indexOf(action)));
      for (const bool checked : {true, false}) {
        // A radio item is unchecked by choosing another of its group.
        QAction* choose = action;
        if (action->isChecked() != checked && !checked && action->actionGroup() != nullptr) {
          choose =
              action->actionGroup()->actions().value(action == action->actionGroup()->actions()[0]);
        }
        if (action->isChecked() != checked) choose->trigger();
        QCOMPARE(action->isChecked(), checked);
        QCOMPARE(face->state().checked, checked);
        if (item.on != nullptr) {
          QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(checked ? item.on : item.off));
        } else {
          QCOMPARE(face->text(QAccessible::Name).endsWith(QString::fromUtf8(", не выбрано")),
                   !checked);
        }
      }
    }
  }

  // Each menu is told as it opens, before its first item.
  void eachMenuIsToldAsItOpens() {
    auto* announcer = window_->findChild<ui::Announcer*>("announcer");
    QMenuBar* bar = window_->menuBar();
    bar->setActiveAction(bar->actions()[1]);
    QTRY_VERIFY(window_->findChild<QMenu*>("settingsMenu")->isVisible());
    QCOMPARE(announcer->accessibleName(), QString::fromUtf8("Настройки меню"));
    QVERIFY(Announced(announcer, QAccessible::ObjectShow));
    window_->findChild<QMenu*>("settingsMenu")->close();
  }

  // When the results table gets the focus, its current cell is told once more after the table
  // itself, so that the row is read.
  void theResultsTableTellsItsRowOnFocus() {
    storage::ResultsFile file(test_.folder->str(), std::string(storage::kResultsKey));
    file.Append("Анна", 15000);
    file.Append("Борис", 9000);
    ui::ResultsWindow& results = window_->results_window();
    results.show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&results));
    g_focused_children.clear();
    ui::ResultsTable* table = results.table();
    table->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    const int first_row = face->indexOfChild(face->tableInterface()->cellAt(0, 0));
    const std::pair<QObject*, int> told_row(table, first_row);
    QTRY_VERIFY(!g_focused_children.empty() && g_focused_children.back() == told_row);
    results.close();
  }

  // During a pause nothing of the cards, the columns or the current card can be read; the cover
  // reads "Пауза"; afterwards all reads again.
  void thePauseHidesTheBoardFromTheEar() {
    random_->script = {10, 6};
    window_->NewGame();
    window_->ColumnClick(1);
    QWidget* column2 = window_->findChild<QWidget*>("column2");
    column2->setFocus(Qt::TabFocusReason);
    g_focused_children.clear();
    window_->TogglePause();
    QVERIFY(window_->players_pause());
    // No column is told on the way: the focus goes straight to the cover.
    QTest::qWait(100);
    for (const auto& [object, child] : g_focused_children) {
      QCOMPARE(object, static_cast<QObject*>(window_->findChild<QWidget*>("pauseCover")));
    }
    QStringList names;
    ShownNames(QAccessible::queryAccessibleInterface(window_.get()), names);
    for (const QString& name : names) {
      QVERIFY2(!name.contains(QString::fromUtf8("Столбец")) &&
                   !name.contains(QString::fromUtf8("Карта")) &&
                   !name.contains(QString::fromUtf8("В колоде")),
               qPrintable(name));
    }
    QVERIFY(names.contains(QString::fromUtf8("Пауза")));
    g_focused_children.clear();
    window_->TogglePause();
    QCOMPARE(g_focused_children, (std::vector<std::pair<QObject*, int>>{{column2, -1}}));
    names.clear();
    ShownNames(QAccessible::queryAccessibleInterface(window_.get()), names);
    QVERIFY(names.contains(QString::fromUtf8("Столбец 1: 10 очков, 1 карта")));
    QVERIFY(names.contains(QString::fromUtf8("Карта: шестёрка, 6")));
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
