// The advisor in the window: the hint marked and told, the next best on asking again, gone with
// the card; the demonstration playing through the player's own path until a key or a click;
// the review window of the last game; and what none of them may do to the results table.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/advice.h"
#include "engine/advisor.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_widget.h"
#include "ui/board/column_item.h"
#include "ui/frame/vimbo_application.h"
#include "ui/main_window.h"
#include "ui/speech/announcer.h"
#include "ui/windows/results_table.h"
#include "ui/windows/review_window.h"

namespace {

// Acts on the modal window of that type once it shows, however late (an answer from another
// thread opens it); then stops looking.
template <typename Window>
void WhenShown(QObject* context, std::function<void(Window&)> act) {
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    timer->stop();
    timer->deleteLater();
    act(*window);
  });
  timer->start(20);
}

}  // namespace

class AdviceWindowTest : public QObject {
  Q_OBJECT

 private:
  ui_testing::TestWindow test_;

  ui::MainWindow& W() { return *test_.window; }
  const engine::GameState& S() { return W().game().state(); }
  QString Told() { return W().findChild<ui::Announcer*>("announcer")->accessibleName(); }
  int CardsPlaced() { return static_cast<int>(W().game().played().size()); }
  QAction* Item(const char* name) { return W().findChild<QAction*>(name); }
  QWidget* DemonstrationMark() { return W().findChild<QWidget*>("demonstrationMark"); }
  std::vector<engine::ColumnValue> Ranking() {
    return engine::Advisor().Rank(engine::PositionOf(S()));
  }

 private slots:
  void init() {
    test_.Open();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
  }
  void cleanup() { test_.Close(); }

  void theHintMarksTheBestColumnThenTheNext() {
    QCOMPARE(Item("hint")->shortcut(), QKeySequence(Qt::Key_H));
    // With no game, H reveals nothing, says so, and makes nothing of the advisor.
    QTest::keyClick(&W(), Qt::Key_H);
    QCOMPARE(Told(), QString::fromUtf8("Нет игры: F2 — новая игра"));
    QCOMPARE(W().hint_column(), 0);
    test_.random->script = {9, 7, 5, 3};
    W().NewGame();
    W().ColumnClick(2);
    QVERIFY(!W().advice_made());

    const std::vector<engine::ColumnValue> ranking = Ranking();
    QVERIFY(ranking.size() >= 2);
    QTest::keyClick(&W(), Qt::Key_H);
    QTRY_COMPARE(W().hint_column(), ranking[0].column);
    QVERIFY2(Told().startsWith(QString::fromUtf8("Подсказка: столбец %1, ").arg(ranking[0].column)),
             qPrintable(Told()));
    for (int column = 1; column <= 4; ++column) {
      auto* item = W().findChild<ui::ColumnItem*>(QString("column%1").arg(column));
      QCOMPARE(item->hint_shown(), column == ranking[0].column);
    }
    QTest::keyClick(&W(), Qt::Key_H);
    QTRY_COMPARE(W().hint_column(), ranking[1].column);
    QVERIFY2(Told().startsWith(QString::fromUtf8("Подсказка: столбец %1, ").arg(ranking[1].column)),
             qPrintable(Told()));
    QCOMPARE(W().game().hints(), 2);

    // The card placed takes the mark with it.
    W().ColumnClick(ranking[1].column);
    QCOMPARE(W().hint_column(), 0);
    W().EndGame();
    QVERIFY2(test_.dialogs->boxes.last().endsWith(
                 QString::fromUtf8("Игра с 2 подсказками в таблицу результатов не заносится.")),
             qPrintable(test_.dialogs->boxes.last()));
    QCOMPARE(test_.dialogs->names_asked, 0);
  }

  void theDemonstrationPlaysUntilAKeyOrAClick() {
    W().SetSpeed(1);  // its quicker pace, and no wait for a completed column
    QCOMPARE(Item("demonstration")->shortcut(), QKeySequence(Qt::Key_D));
    // Started with no game, it starts one.
    QTest::keyClick(&W(), Qt::Key_D);
    QVERIFY(W().game().active());
    QVERIFY(W().demonstrating());
    QVERIFY(Item("demonstration")->isChecked());
    QVERIFY(DemonstrationMark()->isVisible());
    // Each move told as a player's is.
    QTRY_VERIFY_WITH_TIMEOUT(CardsPlaced() >= 3, 10000);
    QVERIFY2(Told().contains(QString::fromUtf8("Столбец")), qPrintable(Told()));

    QTest::keyClick(&W(), Qt::Key_X);
    QVERIFY(!W().demonstrating());
    QVERIFY(!Item("demonstration")->isChecked());
    QVERIFY(!DemonstrationMark()->isVisible());
    QVERIFY2(Told().startsWith(QString::fromUtf8("Демонстрация остановлена. ")),
             qPrintable(Told()));
    const int placed = CardsPlaced();
    QTest::qWait(1000);
    QCOMPARE(CardsPlaced(), placed);
    QVERIFY(W().game().active());  // handed back

    // Again, and a click on a column stops it without placing a card there.
    QTest::keyClick(&W(), Qt::Key_D);
    QVERIFY(W().demonstrating());
    QTRY_VERIFY_WITH_TIMEOUT(CardsPlaced() > placed, 10000);
    const int before_click = CardsPlaced();
    QWidget* slot = W().findChild<QWidget*>("column1_card1");
    QTest::mouseClick(slot, Qt::LeftButton);
    QVERIFY(!W().demonstrating());
    QCOMPARE(CardsPlaced(), before_click);

    W().EndGame();
    QVERIFY2(test_.dialogs->boxes.last().contains(QString::fromUtf8("демонстрация")),
             qPrintable(test_.dialogs->boxes.last()));
    QCOMPARE(test_.dialogs->names_asked, 0);
    QVERIFY(!QFile::exists(test_.folder->File("statistics.21")));
    QVERIFY(!QFile::exists(test_.folder->File("statistics-hints.21")));
  }

  // The summary writes its points as the table does, thousands set apart.
  void theSummaryGroupsThePointsAsTheTableDoes() {
    engine::GameReview review;
    review.moves = 52;
    review.matched = 40;
    review.total_lost = 19891.4;
    QCOMPARE(
        ui::ReviewSummary(review),
        QString::fromUtf8("Совпало с советником: 40 из 52 ходов. Ожидаемая потеря: 19\u00a0891 "
                          "очко."));
    review.total_lost = 950;
    QCOMPARE(
        ui::ReviewSummary(review),
        QString::fromUtf8("Совпало с советником: 40 из 52 ходов. Ожидаемая потеря: 950 очков."));
  }

  void theReviewListsTheCostlyMovesOfTheLastGame() {
    W().ShowReview();  // no game has ended
    QVERIFY2(test_.dialogs->boxes.last().startsWith(QString::fromUtf8("info: Разбор игры")),
             qPrintable(test_.dialogs->boxes.last()));

    // Everything into column 1 until it locks, then column 2: a poor game.
    W().SetSpeed(1);
    test_.random->script = {5, 6, 13, 9, 9, 8, 12, 4, 3, 10, 2, 7};
    W().NewGame();
    for (int card = 0; card < 12 && W().game().active(); ++card) {
      W().ColumnClick(S().column_locked[1] ? 2 : 1);
    }
    W().EndGame();
    const engine::GameReview expected = engine::ReviewGame(W().game().played());
    QVERIFY(!expected.costly.empty());

    bool looked = false;
    WhenShown<ui::ReviewWindow>(this, [&](ui::ReviewWindow& window) {
      looked = true;
      QCOMPARE(window.summary()->text(), ui::ReviewSummary(expected));
      ui::ReviewModel& model = window.model();
      QCOMPARE(model.rowCount(), static_cast<int>(expected.costly.size()));
      const engine::CostlyMove& first = expected.costly.front();
      QCOMPARE(model.index(0, ui::ReviewModel::kMove).data().toString(),
               QString::number(first.number));
      QCOMPARE(model.index(0, ui::ReviewModel::kAdvised).data(Qt::AccessibleTextRole).toString(),
               QString::fromUtf8("совет: столбец %1").arg(first.advised));
      // Sorted by the points lost: the costliest first, then reversed; a screen reader is told
      // the column and the way the rows now run.
      const auto sort_told = [&] {
        return window.findChild<ui::Announcer*>("announcer")->accessibleName();
      };
      window.SortBy(ui::ReviewModel::kLost);
      for (int row = 1; row < model.rowCount(); ++row) {
        QVERIFY(model.row(row - 1).lost >= model.row(row).lost);
      }
      QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Потеря», по убыванию"));
      window.SortBy(ui::ReviewModel::kLost);
      for (int row = 1; row < model.rowCount(); ++row) {
        QVERIFY(model.row(row - 1).lost <= model.row(row).lost);
      }
      QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Потеря», по возрастанию"));
      window.accept();
    });
    W().ShowReview();
    QTRY_VERIFY_WITH_TIMEOUT(looked, 10000);
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  AdviceWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "advice_window_test.moc"
