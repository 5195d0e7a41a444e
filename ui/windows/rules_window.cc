// The rules window and the rules themselves.
#include "ui/windows/rules_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/speech/announcer.h"

namespace ui {

namespace {

// The rules in sections, in the order shown, each a text of its own for the translators: a
// section at a time is easier to translate and to keep up to date than one long page. Joined as
// RulesHtml() joins them, the Russian sections are the page as the game shows it.
constexpr const char* kSections[] = {
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h2>Vimbo 21</h2>
<p>Карты сдаются по одной. Текущая карта лежит слева, под ней показано, сколько карт уровня
осталось (вместе с текущей). Щёлкните мышью по любому месту столбца, чтобы положить в него
текущую карту, или нажмите клавишу с номером столбца: 1, 2, 3 или 4 (в основном ряду или на
цифровой клавиатуре). Tab переходит от столбца к столбцу, Enter или пробел кладёт карту в
выбранный. Одно нажатие кладёт одну карту, даже если клавишу держать. Над каждым из четырёх
столбцов видна сумма его очков.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>С программой чтения с экрана</h3>
<p>Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Сколько стоят карты</h3>
<ul>
<li>Карты от 2 до 10 — по номиналу.</li>
<li>Валет, дама и король — по 10 очков.</li>
<li>Туз — 11 очков, если сумма столбца при этом не превысит 21, иначе 1. Если столбец
перебрал, а в нём есть туз, считавшийся за 11, этот туз начинает считаться за 1.</li>
<li>Джокер сразу дополняет любой открытый столбец, даже пустой, до 21.</li>
</ul>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Очки</h3>
<ul>
<li>За каждую положенную карту — 50 очков.</li>
<li>Столбец, набравший ровно 21 или пять карт не больше 21 в сумме, убирается, и за него
дают премию: 100 очков, умноженные на номер столбца (слева направо: 100, 200, 300, 400).</li>
<li>Когда колода уровня кончается или игра заканчивается, за каждую карту, оставшуюся на
столе (и в заблокированных столбцах), дают ещё 200 очков.</li>
</ul>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Перебор</h3>
<p>Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Время</h3>
<p>На каждый уровень даётся три минуты. Часы идут с первой карты, положенной на уровне; полоса
слева вверху показывает прошедшее время. Пока убирается заполненный столбец, часы стоят.
Когда время вышло, игра окончена.</p>
<p>«Настройки → Время уровня» даёт играть в своём темпе: «6 минут» на уровень или «Без
ограничения». Без ограничения часы показывают, сколько времени прошло, полоса остаётся полной,
а уровень кончается только вместе с колодой или когда заблокированы все четыре столбца.
Выбор действует со следующей игры. Такие игры не заносятся в таблицу результатов; сохранённая
игра всегда продолжается с тремя минутами на уровень.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Уровни</h3>
<ol>
<li>Простой: 32 карты.</li>
<li>Средний: 45 карт.</li>
<li>Сложный: 58 карт.</li>
<li>Сверхсложный: 58 карт.</li>
</ol>
<p>В колоде каждого уровня шесть джокеров. Когда колода уровня кончилась, игра автоматически
сохраняется и начинается следующий уровень: стол пуст, на часах снова три минуты, набранные очки
остаются. Когда кончается колода четвёртого уровня, игра пройдена.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Новая игра и конец игры</h3>
<p>«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Подсказка, демонстрация и разбор</h3>
<p>«Игра → Подсказка» (H) отмечает на столе столбец, который советует программа, и говорит
почему; ещё раз для той же карты — следующий по силе столбец. Отметка пропадает с новой картой.
Игра, в которой была подсказка, не заносится в таблицу результатов и считается в статистике
отдельно.</p>
<p>«Игра → Демонстрация» (D) играет сама, примерно карта в секунду (при анимации «Очень быстро» —
быстрее), и начинает новую игру, если её нет. Любая клавиша или щелчок останавливает
демонстрацию и возвращает игру вам. Игра, в которой ходила демонстрация, не заносится ни в
таблицу результатов, ни в статистику.</p>
<p>«Игра → Разбор игры...» после конца игры показывает ходы, которые стоили очков: номер хода,
уровень, карту, столбец, куда она легла, совет программы и ожидаемую потерю, а сверху — сколько
ходов совпало с советом и сколько очков потеряно всего.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Пауза</h3>
<p>«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Результаты</h3>
<p>После конца игры с ненулевым счётом можно вписать своё имя в таблицу результатов; пустое
имя записывается как «Unknown», а «Cancel» ничего не записывает. Счёт меньше 15000 предлагается
только тогда, когда отмечен пункт «Настройки → Заносить в таблицу результаты меньше 15000».
Таблицу показывает «Игра → Результаты...», кнопка «Очистить» стирает её целиком. Строки идут
в порядке записи; щелчок по заголовку столбца или пробел в таблице упорядочивает их по этому
столбцу (результаты — от большего к меньшему, имена — по алфавиту), ещё раз — в обратном
порядке.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Статистика</h3>
<p>«Игра → Статистика...» (Ctrl+T) показывает, сколько сыграно игр и чем они закончились,
лучший и средний результат, столбцы, собранные по 21 и пятью картами, заблокированные столбцы,
джокеры, карты и время в игре, то же по каждому уровню и график последних 50 результатов. В счёт
идёт каждая законченная игра, даже не записанная в таблицу результатов. Игры с другим временем
уровня считаются отдельно: окно показывает те, что сыграны со временем текущей игры (или
следующей, если игры нет). «Сбросить» после вопроса начинает этот счёт заново.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Сохранённая игра</h3>
<p>При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.</p>)"),
    QT_TRANSLATE_NOOP("ui::RulesWindow", R"(<h3>Настройки</h3>
<p>«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).</p>)"),
};

}  // namespace

QString RulesHtml() {
  // Each section on lines of its own, a blank line between two.
  QString html;
  for (const char* section : kSections)
    html += '\n' + QCoreApplication::translate("ui::RulesWindow", section) + '\n';
  return html;
}

RulesWindow::RulesWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("rulesWindow");
  setWindowTitle(tr("Правила игры"));
  setModal(false);

  // Read only, with a caret that the keyboard moves, so that a screen reader reads the rules by
  // line, word and character rather than as one long label; Tab goes on to "Закрыть".
  text_ = new QTextEdit(this);
  text_->setObjectName("rulesText");
  text_->setAccessibleName(tr("Правила игры"));
  text_->setHtml(RulesHtml());
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setTabChangesFocus(true);
  text_->installEventFilter(this);
  announcer_ = new Announcer(this);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
}

bool RulesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text_ || event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->key() != Qt::Key_Home && key->key() != Qt::Key_End) ||
      key->modifiers() != Qt::ControlModifier) {
    return false;
  }
  // The end is the start of the last line rather than the place after its last letter, where a
  // screen reader finds no line to read ("blank").
  text_->moveCursor(key->key() == Qt::Key_Home ? QTextCursor::Start : QTextCursor::End);
  text_->moveCursor(QTextCursor::StartOfLine);
  // A screen reader reads a line only when the arrows move the caret, and the key's Ctrl is
  // often up by the time it looks: the line is said.
  QTextCursor line = text_->textCursor();
  line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  announcer_->Announce(line.selectedText().trimmed());
  return true;
}

QString RulesWindow::text() const { return text_->toPlainText(); }

void RulesWindow::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    // 520 x 560 where there is room; on a small or a magnified screen (1280 x 1024 at scale 2 is
    // 640 x 512) no more than the screen's free area less room for the frame, so that "Закрыть"
    // is always in reach. Centred on the screen of the window it belongs to.
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    const QRect free = screen->availableGeometry();
    const QSize size(std::min(520, free.width() * 9 / 10), std::min(560, free.height() * 85 / 100));
    resize(size);
    move(free.x() + (free.width() - size.width()) / 2,
         free.y() + (free.height() - size.height()) / 2);
  }
  QDialog::showEvent(event);
  // Each time at its top, wherever it was left.
  text_->moveCursor(QTextCursor::Start);
  text_->verticalScrollBar()->setValue(0);
  text_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace ui
