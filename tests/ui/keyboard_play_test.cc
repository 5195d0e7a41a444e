// A game by keyboard and by ear, without an accessibility bus: a held key places one card, keys
// that do nothing say why, the pause hides the board and gives the focus back, the focus mark
// shows once a key acts, the rules read by line, the results sort and start at the row wanted,
// the menus give the focus back, and the move that ends a level is told before its box.
#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>
#include <utility>

#include "board/board.h"
#include "storage/keys.h"
#include "storage/level_time.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/pause_cover.h"
#include "ui/board/text_element.h"
#include "ui/main_window.h"
#include "ui/speech/announcer.h"
#include "ui/windows/results_window.h"
#include "ui/windows/rules_window.h"

namespace {

// A key event as it reaches the game: X11's time stamp (0 for none, as a screen reader's bridge
// passes it on) and Qt's repeat mark.
void Send(QWidget* to, QEvent::Type type, Qt::Key key, quint64 timestamp, bool marked = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), marked);
  event.setTimestamp(timestamp);
  QApplication::sendEvent(to, &event);
}

// A key held for about a second under X11: the first press, then the server's repeats as
// release and press pairs of one time stamp (some marked by Qt, most not), then the release.
void Hold(QWidget* to, Qt::Key key, quint64 from) {
  Send(to, QEvent::KeyPress, key, from);
  for (quint64 at = from + 660; at < from + 1000; at += 40) {
    const bool marked = (at - from) % 80 == 0;
    Send(to, QEvent::KeyRelease, key, at, marked);
    Send(to, QEvent::KeyPress, key, at, marked);
  }
  Send(to, QEvent::KeyRelease, key, from + 1000);
}

}  // namespace

class KeyboardPlayTest : public QObject {
  Q_OBJECT

 private:
  ui_testing::TestWindow test_;
  std::unique_ptr<ui_testing::RecordingDialogs>& dialogs_ = test_.dialogs;
  std::unique_ptr<ScriptedRandom>& random_ = test_.random;
  std::unique_ptr<ui::MainWindow>& window_ = test_.window;

  ui::MainWindow& W() { return *window_; }
  const engine::GameState& S() { return window_->game().state(); }
  QWidget* Column(int column) {
    return window_->findChild<QWidget*>(QString("column%1").arg(column));
  }
  QString Told() { return window_->findChild<ui::Announcer*>("announcer")->accessibleName(); }
  int CardsPlaced() {
    int cards = 0;
    for (int c = 1; c <= 4; ++c) cards += S().cards_in_column[c];
    return cards;
  }
  void OpenActive() {
    test_.Open();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
  }

 private slots:
  void cleanup() { test_.Close(); }

  void aHeldKeyPlacesOneCard() {
    OpenActive();
    random_->script = {2, 2, 3, 3, 4, 4};
    W().NewGame();
    Hold(&W(), Qt::Key_1, 1000);
    QCOMPARE(S().cards_in_column[1], 1);
    // Pressed again: a second card.
    Send(&W(), QEvent::KeyPress, Qt::Key_1, 2100);
    Send(&W(), QEvent::KeyRelease, Qt::Key_1, 2180);
    QCOMPARE(S().cards_in_column[1], 2);
    // Enter held on the focused column.
    Column(3)->setFocus(Qt::TabFocusReason);
    Hold(Column(3), Qt::Key_Return, 3000);
    QCOMPARE(S().cards_in_column[3], 1);
    // Through a screen reader's bridge: no time stamps, a repeat's pair together (unless the
    // machine kept the test from sending the press within the gap a repeat is known by).
    Send(&W(), QEvent::KeyPress, Qt::Key_2, 0);
    QElapsedTimer pair;
    pair.start();
    Send(&W(), QEvent::KeyRelease, Qt::Key_2, 0);
    Send(&W(), QEvent::KeyPress, Qt::Key_2, 0);
    const int after_pair = S().cards_in_column[2];
    constexpr qint64 kRepeatGapMs = 30;  // within it of the release, a press is a repeat
    QVERIFY2(after_pair == 1 || (after_pair == 2 && pair.elapsed() >= kRepeatGapMs),
             qPrintable(QString::number(pair.elapsed()) + " ms"));
    Send(&W(), QEvent::KeyRelease, Qt::Key_2, 0);
    QTest::qWait(80);
    Send(&W(), QEvent::KeyPress, Qt::Key_2, 0);
    QCOMPARE(S().cards_in_column[2], after_pair + 1);
  }

  // A key that places nothing says why, once for each press, to a screen reader alone.
  void keysThatDoNothingSayWhy() {
    OpenActive();
    auto* announcer = W().findChild<ui::Announcer*>("announcer");
    int told = 0;
    struct ShowCounter : QObject {
      int* told;
      explicit ShowCounter(int* t) : told(t) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++*told;
        return false;
      }
    } counter(&told);
    announcer->installEventFilter(&counter);

    Hold(&W(), Qt::Key_3, 1000);
    QCOMPARE(Told(), QString::fromUtf8("Нет игры: F2 — новая игра"));
    QCOMPARE(told, 1);
    // P and Ctrl+E with no game, and P before the first move, when no clock runs yet. Under a
    // Russian layout the P key gives «з».
    const Qt::Key cyrillic_p = Qt::Key(0x0417);
    auto press = [&](Qt::KeyboardModifier modifier, Qt::Key key) {
      if (key != cyrillic_p) return QTest::keyClick(&W(), key, modifier);
      Send(&W(), QEvent::KeyPress, key, 1);  // a letter the test's own keyboard lacks
      Send(&W(), QEvent::KeyRelease, key, 2);
    };
    for (const auto& [modifier, key] :
         {std::pair{Qt::NoModifier, Qt::Key_P}, std::pair{Qt::NoModifier, cyrillic_p},
          std::pair{Qt::ControlModifier, Qt::Key_E}}) {
      told = 0;
      press(modifier, key);
      QCOMPARE(Told(), QString::fromUtf8("Нет игры: F2 — новая игра"));
      QCOMPARE(told, 1);
    }
    random_->script = {5};
    W().NewGame();
    QTest::keyClick(&W(), Qt::Key_P);
    QVERIFY(!W().paused());
    QCOMPARE(Told(), QString::fromUtf8("Время стоит: пауза не нужна"));
    W().ColumnClick(1);
    press(Qt::NoModifier, cyrillic_p);
    QVERIFY(W().players_pause());
    press(Qt::NoModifier, cyrillic_p);
    QVERIFY(!W().paused());
    W().EndGame();

    // Three cards bust column 1; its key, held, is then told once that it is locked.
    random_->script = {10, 11, 12, 5, 6};
    W().NewGame();
    for (int card = 0; card < 3; ++card) W().ColumnClick(1);
    QVERIFY(S().column_locked[1]);
    told = 0;
    Hold(&W(), Qt::Key_1, 5000);
    QCOMPARE(Told(), QString::fromUtf8("Столбец 1 закрыт"));
    QCOMPARE(told, 1);
    Column(1)->setFocus(Qt::TabFocusReason);
    Send(Column(1), QEvent::KeyPress, Qt::Key_Space, 7000);
    QCOMPARE(Told(), QString::fromUtf8("Столбец 1 закрыт"));
    QCOMPARE(CardsPlaced(), 3);

    // During the pause: a column's key, and Enter with the columns out of reach.
    W().ColumnClick(2);
    QTest::keyClick(&W(), Qt::Key_P);
    QVERIFY(W().players_pause());
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab}) {
      told = 0;
      Send(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &W(),
           QEvent::KeyPress, key, 9000);
      QCOMPARE(Told(), QString::fromUtf8("Пауза: P — продолжить"));
      QCOMPARE(told, 1);
    }
    QCOMPARE(CardsPlaced(), 4);

    // During a completed column's wait: a press is told at once and places nothing; the
    // column's own line follows when the wait is over, whole.
    QTest::keyClick(&W(), Qt::Key_P);
    W().SetSpeed(3);
    random_->script = {board::kJokerKind, 6, 7};
    W().NewGame();
    Send(&W(), QEvent::KeyPress, Qt::Key_2, 11000);
    QVERIFY(W().game().waiting());
    for (const Qt::Key key : {Qt::Key_3, Qt::Key_Return}) {
      told = 0;
      Send(&W(), QEvent::KeyPress, key, 11100);
      QCOMPARE(Told(), QString::fromUtf8("Подождите"));
      QCOMPARE(told, 1);
    }
    QCOMPARE(S().cards_in_column[3], 0);
    QTRY_VERIFY(!W().game().waiting());
    QCOMPARE(Told(),
             QString::fromUtf8("Столбец 2: 21 очко, собран. Счёт: 250. Карта: шестёрка, 6"));
    QCOMPARE(CardsPlaced(), 0);
  }

  // F3 tells the game as it stands, as the board shows it; so does the end of the player's pause
  // and the window coming back from its own.
  void theStandingIsToldOnAskingAndOnComingBack() {
    OpenActive();
    QTest::keyClick(&W(), Qt::Key_F3);
    QCOMPARE(Told(), QString::fromUtf8("Нет игры: F2 — новая игра"));
    random_->script = {5, 6, 7};
    W().NewGame();
    W().ColumnClick(1);
    auto text = [&](const char* name) { return W().findChild<ui::TextElement*>(name)->text(); };
    // Read as the board shows it at that moment: no tick comes between the reading and the key.
    auto standing = [&] {
      return QString::fromUtf8("Уровень 1 из 4: Простой (32 карты). Карта: шестёрка, 6. Счёт: ") +
             text("score") + QString::fromUtf8(". В колоде: ") + text("cardsLeft") +
             QString::fromUtf8(". Осталось ") + text("timeLeft");
    };
    QCOMPARE(text("cardsLeft"), QString("31"));
    QString expected = standing();
    QTest::keyClick(&W(), Qt::Key_F3);
    QCOMPARE(Told(), expected);

    QTest::keyClick(&W(), Qt::Key_P);
    QTest::keyClick(&W(), Qt::Key_F3);  // the covered board is not read out
    QCOMPARE(Told(), QString::fromUtf8("Пауза: P — продолжить"));
    expected = standing();
    QTest::keyClick(&W(), Qt::Key_P);
    QCOMPARE(Told(), QString::fromUtf8("Игра продолжается. ") + expected);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(W().paused());
    QCOMPARE(Told(), QString::fromUtf8("Игра продолжается. ") + expected);  // nothing while away
    expected = standing();
    W().activateWindow();
    QTRY_VERIFY(!W().paused());
    QCOMPARE(Told(), expected);
  }

  // The pause hides what lies under its cover (the columns, the current card, the cards left),
  // so that Tab reaches none of it, and the focus of a column comes back to it afterwards.
  void thePauseHidesTheBoardAndGivesTheFocusBack() {
    OpenActive();
    random_->script = {5, 6, 7};
    W().NewGame();
    W().ColumnClick(1);
    Column(2)->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> covered = {Column(1),
                                     Column(2),
                                     Column(3),
                                     Column(4),
                                     W().findChild<QWidget*>("currentCard"),
                                     W().findChild<QWidget*>("cardsLeft")};
    auto* cover = W().findChild<ui::PauseCover*>("pauseCover");
    QCOMPARE(cover->accessibleName(), QString::fromUtf8("Пауза"));

    QTest::keyClick(&W(), Qt::Key_P);
    QVERIFY(W().paused());
    QVERIFY(cover->isVisible());
    for (QWidget* element : covered)
      QVERIFY2(!element->isVisible(), qPrintable(element->objectName()));
    QVERIFY(!covered.contains(QApplication::focusWidget()));
    QTest::keyClick(&W(), Qt::Key_Tab);
    QVERIFY(!covered.contains(QApplication::focusWidget()));
    // Still shown: the clock and the score above the cover.
    for (const char* name : {"score", "timeLeft", "timeBar"}) {
      QVERIFY(W().findChild<QWidget*>(name)->isVisible());
    }

    QTest::keyClick(&W(), Qt::Key_P);
    QVERIFY(!W().paused());
    for (QWidget* element : covered) QVERIFY(element->isVisible());
    QCOMPARE(QApplication::focusWidget(), Column(2));

    // The window's own pause, while another window is active, the same.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(W().paused());
    for (QWidget* element : covered) QVERIFY(!element->isVisible());
    W().activateWindow();
    QTRY_VERIFY(!W().paused());
    for (QWidget* element : covered) QVERIFY(element->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), Column(2));
  }

  // The focused column shows its mark once a key acts on it, though the focus came there
  // without Tab (at the start, or back from a box).
  void theFocusMarkShowsOnceAKeyActs() {
    OpenActive();
    Column(1)->setFocus(Qt::OtherFocusReason);
    W().setAttribute(Qt::WA_KeyboardFocusChange, false);
    QWidget* board = W().centralWidget();
    const QRect column = Column(1)->geometry();
    const QImage before = board->grab(column).toImage();
    QTest::keyClick(Column(1), Qt::Key_Return);  // no game: nothing is placed
    QCOMPARE(S().cards_in_column[1], 0);
    const QImage after = board->grab(column).toImage();
    QVERIFY(before != after);
    // The frame, dark and light, along the column's edge.
    const QColor edge(after.pixel(1, column.height() / 2));
    QVERIFY(edge == QColor(Qt::black) || edge == QColor(Qt::white));
  }

  void theRulesReadByLine() {
    OpenActive();
    W().findChild<QAction*>("showRules")->trigger();
    ui::RulesWindow& rules = W().rules_window();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&rules));
    QTextEdit& text = rules.text_view();
    QTRY_COMPARE(QApplication::focusWidget(), &text);
    QVERIFY(text.isReadOnly());
    QCOMPARE(text.textCursor().position(), 0);
    QTest::keyClick(&text, Qt::Key_Down);
    const int line = text.textCursor().position();
    QVERIFY(line > 0 && line < 200);
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End: at the start of the last line, which a screen reader then reads.
    QTextCursor last(text.document());
    last.movePosition(QTextCursor::End);
    QTextCursor line_end = text.textCursor();
    line_end.movePosition(QTextCursor::EndOfLine);
    QVERIFY(text.textCursor().position() < last.position());
    QCOMPARE(line_end.position(), last.position());
    // Each said as a line, the screen reader's own reading of the keys being the letter.
    auto told = [&] { return rules.findChild<ui::Announcer*>("announcer")->accessibleName(); };
    QVERIFY(told().endsWith(QString::fromUtf8("(см. «Время»).")));
    QTest::keyClick(&text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text.textCursor().position(), 0);
    QCOMPARE(told(), QString("Vimbo 21"));
    QCOMPARE(text.toPlainText(), rules.text());  // nothing typed changes it
    QTest::keyClick(&text, Qt::Key_Tab);
    auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(close != nullptr);
    QCOMPARE(close->text(), QString::fromUtf8("Закрыть"));
    QTest::keyClick(close, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &text);
    QTest::keyClick(&text, Qt::Key_Escape);
    QVERIFY(!rules.isVisible());
    // Opened again, it starts at its top.
    W().findChild<QAction*>("showRules")->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), &text);
    QCOMPARE(text.textCursor().position(), 0);
    QCOMPARE(text.verticalScrollBar()->value(), 0);
    QTest::keyClick(&text, Qt::Key_Escape);
  }

  // The table opens in file order, its keyboard at the first row, or at the row just entered;
  // a column's title, or Space in the table, sorts by that column and again reverses.
  void theResultsSortAndStartWhereWanted() {
    test_.Open();
    storage::ResultsFile file(test_.folder->str(), std::string(storage::kResultsKey));
    const std::pair<const char*, int> rows[] = {{"Борис", 9000}, {"Жанна", 500}, {"анна", 15200},
                                                {"Ёж", 700},     {"Bob", 12000}, {"Елена", 700}};
    for (const auto& [name, total] : rows) file.Append(name, total);
    const QByteArray bytes = [&] {
      QFile f(test_.folder->File("result.21"));
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    ui::ResultsWindow& results = W().results_window();
    results.show();
    ui::ResultsTable& table = *results.table();
    auto column = [&](int c) {
      QStringList shown;
      for (int row = 0; row < table.model()->rowCount(); ++row) {
        shown << table.model()->index(row, c).data().toString();
      }
      return shown.join(' ');
    };
    const QString file_order = QString::fromUtf8("Борис Жанна анна Ёж Bob Елена");
    QCOMPARE(column(0), file_order);
    QCOMPARE(table.currentIndex().row(), 0);
    QVERIFY(!table.horizontalHeader()->isSortIndicatorShown());

    QHeaderView* header = table.horizontalHeader();
    const QPoint points_title(header->sectionViewportPosition(1) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, points_title);
    // A screen reader is told the column and the way the rows now run.
    auto sort_told = [&] {
      return results.findChild<ui::Announcer*>("announcer")->accessibleName();
    };
    QCOMPARE(column(1), QString("15200 12000 9000 700 700 500"));
    QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Результат», по убыванию"));
    QCOMPARE(column(0), QString::fromUtf8("анна Bob Борис Ёж Елена Жанна"));  // ties: file order
    QCOMPARE(table.currentIndex(), table.model()->index(0, 1));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, points_title);
    QCOMPARE(column(1), QString("500 700 700 9000 12000 15200"));
    QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Результат», по возрастанию"));
    // Names from the keyboard: A to Я whatever the case, ё beside е.
    table.setFocus(Qt::TabFocusReason);
    table.setCurrentIndex(table.model()->index(2, 0));
    QTest::keyClick(&table, Qt::Key_Space);
    QCOMPARE(column(0), QString::fromUtf8("Bob анна Борис Ёж Елена Жанна"));
    QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Имя», по возрастанию"));
    QTest::keyClick(&table, Qt::Key_Space);
    QCOMPARE(column(0), QString::fromUtf8("Жанна Елена Ёж Борис анна Bob"));
    QCOMPARE(sort_told(), QString::fromUtf8("По столбцу «Имя», по убыванию"));
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QFile f(test_.folder->File("result.21"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);  // the file is never reordered

    results.hide();
    results.show();
    QCOMPARE(column(0), file_order);
    QVERIFY(!header->isSortIndicatorShown());

    // After a result is entered, the window starts at it.
    results.hide();
    random_->script = {5};
    dialogs_->names = {QString::fromUtf8("Вика")};
    W().NewGame();
    W().ColumnClick(1);
    W().EndGame();
    QCOMPARE(W().findChild<ui::Announcer*>("announcer")->accessibleName(),
             QString::fromUtf8("Записано в таблицу результатов"));
    int current = -1;
    ui_testing::ActOnNextModal<ui::ResultsWindow>(this, [&](ui::ResultsWindow& shown) {
      QCOMPARE(&shown, &results);
      current = table.currentIndex().row();
      shown.accept();
    });
    W().ShowResults();
    QCOMPARE(current, 6);
    QCOMPARE(table.model()->index(6, 0).data().toString(), QString::fromUtf8("Вика"));
    ui_testing::ActOnNextModal<ui::ResultsWindow>(this, [&](ui::ResultsWindow& shown) {
      QCOMPARE(&shown, &results);
      current = table.currentIndex().row();
      shown.accept();
    });
    W().ShowResults();
    QCOMPARE(current, 0);
  }

  // F10 takes the keyboard to the menus; each menu is told as it opens, and the item a submenu
  // came from as Left leaves it; the focus comes back once the menus close.
  void theMenusAreToldAndGiveTheFocusBack() {
    OpenActive();
    Column(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&W(), Qt::Key_F10);
    auto* game_menu = W().findChild<QMenu*>("gameMenu");
    QTRY_VERIFY(game_menu->isVisible());
    QVERIFY(W().menuBar()->hasFocus());
    QCOMPARE(game_menu->activeAction(), W().findChild<QAction*>("newGame"));
    QCOMPARE(Told(), QString::fromUtf8("Игра меню"));
    auto* settings = W().findChild<QMenu*>("settingsMenu");
    auto* level_time = W().findChild<QMenu*>("levelTimeMenu");
    settings->popup(QPoint());
    QCOMPARE(Told(), QString::fromUtf8("Настройки меню"));
    settings->setActiveAction(level_time->menuAction());
    QTest::keyClick(settings, Qt::Key_Right);
    QTRY_VERIFY(level_time->isVisible());
    QCOMPARE(Told(), QString::fromUtf8("Время уровня меню"));
    QTest::keyClick(level_time, Qt::Key_Left);
    QTRY_COMPARE(Told(), QString::fromUtf8("Время уровня"));
    settings->close();
    QTest::keyClick(game_menu, Qt::Key_Escape);
    QTRY_VERIFY(!game_menu->isVisible());
    QTest::keyClick(W().menuBar(), Qt::Key_Escape);
    // The window's focus (the headless platform may hand the activation about meanwhile).
    QTRY_COMPARE(W().focusWidget(), Column(2));
  }

  // The move that ends a level or the game is told before its box, the box's text unchanged; a
  // loaded game is told as loaded, with its level, score, card and time.
  void theLastMoveIsToldBeforeTheBox() {
    test_.Open();
    // Three cards bust each column: 10 + 10 + 9 or 8.
    random_->script = {10, 11, 9, 12, 13, 9, 10, 11, 8, 12, 13, 8};
    QStringList told_at_box;
    QStringList card_at_box;
    dialogs_->on_box = [&] {
      told_at_box << Told();
      card_at_box << W().findChild<QWidget*>("currentCard")->accessibleName();
    };
    W().NewGame();
    for (int column = 1; column <= 4; ++column) {
      for (int card = 0; card < 3; ++card) W().ColumnClick(column);
    }
    QCOMPARE(dialogs_->boxes,
             QStringList{QString::fromUtf8("info: Игра закончена. Все столбцы заблокированны.\r\n"
                                           "Вам удалось набрать 3000 очков!")});
    QCOMPARE(told_at_box, QStringList{QString::fromUtf8("Столбец 4: закрыт, перебор, 3 карты")});
    // The card placed last is not read as the current one while the box is open.
    QCOMPARE(card_at_box, QStringList{QString::fromUtf8("Карта: нет")});

    storage::SavedGameFile(test_.folder->str(), std::string(storage::kSaveKey)).Write(12000, 2);
    // A player who chose no limit is told that the loaded level has one.
    W().SetLevelTime(storage::kNoTimeLimit);
    random_->script = {7};
    W().LoadGame();
    QCOMPARE(Told(), QString::fromUtf8("Загружено. Уровень 2 из 4: Средний (45 карт). "
                                       "Счёт: 12000. Карта: семёрка, 7. Время уровня: 3 минуты"));
  }
};

int main(int argc, char** argv) {
  ui::VimboApplication app(argc, argv);
  KeyboardPlayTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "keyboard_play_test.moc"
