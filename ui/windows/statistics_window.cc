// The statistics window.
#include "ui/windows/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/statistics_log.h"
#include "ui/frame/vimbo_application.h"
#include "ui/frame/window_placement.h"
#include "ui/language/language.h"
#include "ui/language/numbers.h"
#include "ui/windows/read_only_rows.h"
#include "ui/windows/statistics_chart.h"

namespace ui {

namespace {

// "3 (25 %)": a count and its share of all games.
QString Share(std::int64_t count, std::int64_t games) {
  if (games <= 0) return Grouped(count);
  const std::int64_t percent = (200 * count + games) / (2 * games);
  //: A count and its share of all games, "3 (25 %)": %1 the count, %2 the percentage; a
  //: no-break space, where your language puts one, before the per cent sign.
  return StatisticsWindow::tr("%1 (%2\u00a0%)").arg(Grouped(count), QString::number(percent));
}

// A table of text that is only read (MakeReadOnlyRows), without a scroll bar: it is sized to its
// content.
QTableWidget* ReadOnlyTable(const char* name, const QString& accessible_name,
                            const QStringList& headers, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setAccessibleName(accessible_name);
  table->setHorizontalHeaderLabels(headers);
  MakeReadOnlyRows(*table);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalHeader()->setHighlightSections(false);
  return table;
}

// Fills the table with rows of cells; each cell reads as its own text, or as the one given.
void Fill(QTableWidget* table, const std::vector<std::vector<std::pair<QString, QString>>>& rows) {
  table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      const auto& [text, spoken] = rows[row][column];
      auto* item = new QTableWidgetItem(text);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (!spoken.isEmpty()) item->setData(Qt::AccessibleTextRole, spoken);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
  }
  // Exactly as large as its content: nothing to scroll.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  int width = 2 * table->frameWidth(), height = 2 * table->frameWidth();
  for (int column = 0; column < table->columnCount(); ++column) {
    table->setColumnWidth(column, table->columnWidth(column) + 8);
    width += table->columnWidth(column);
  }
  height += table->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
  table->setFixedSize(width, height);
  if (table->rowCount() > 0) {
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  }
}

constexpr const char* kLevelNames[] = {
    "", QT_TRANSLATE_NOOP("ui::StatisticsWindow", "1, простой"),
    QT_TRANSLATE_NOOP("ui::StatisticsWindow", "2, средний"),
    QT_TRANSLATE_NOOP("ui::StatisticsWindow", "3, сложный"),
    QT_TRANSLATE_NOOP("ui::StatisticsWindow", "4, сверхсложный")};

}  // namespace

std::vector<FigureRow> FigureRows(const storage::Tally& tally) {
  using storage::Ending;
  const std::int64_t games = tally.games;
  auto ending = [&](Ending which) {
    return Share(tally.endings[static_cast<std::size_t>(which)], games);
  };
  const QString none = QString::fromUtf8("—");
  return {
      {StatisticsWindow::tr("Сыграно игр"), Grouped(games)},
      {StatisticsWindow::tr("Время вышло"), ending(Ending::kTimeUp)},
      {StatisticsWindow::tr("Все столбцы заблокированы"), ending(Ending::kAllLocked)},
      {StatisticsWindow::tr("Пройдены все уровни"), ending(Ending::kAllLevels)},
      {StatisticsWindow::tr("Закончены досрочно"), ending(Ending::kCancelled)},
      {StatisticsWindow::tr("Лучший результат"),
       games == 0 ? none : Grouped(tally.best_total) + " (" + WhenText(tally.best_when) + ")"},
      {StatisticsWindow::tr("Средний результат"),
       games == 0 ? none : Grouped(tally.AverageTotal())},
      {StatisticsWindow::tr("Столбцов собрано по 21"), Grouped(tally.columns_by_21)},
      {StatisticsWindow::tr("Столбцов собрано из пяти карт"), Grouped(tally.columns_by_five)},
      {StatisticsWindow::tr("Столбцов заблокировано"), Grouped(tally.columns_locked)},
      {StatisticsWindow::tr("Сыграно джокеров"), Grouped(tally.jokers)},
      {StatisticsWindow::tr("Выложено карт"), Grouped(tally.cards)},
      {StatisticsWindow::tr("Время в игре"), Duration(tally.seconds())},
  };
}

std::vector<QString> LevelRow(const storage::Tally& tally, int level) {
  const storage::Tally::Level& figures = tally.levels[static_cast<std::size_t>(level)];
  return {StatisticsWindow::tr(kLevelNames[level]), Share(figures.games, tally.games),
          figures.games == 0 ? QString::fromUtf8("—") : Grouped(figures.best_points),
          Duration(figures.seconds)};
}

StatisticsWindow::StatisticsWindow(storage::StatisticsFile& file, int level_time, Dialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      file_(file),
      level_time_(level_time),
      dialogs_(dialogs) {
  setObjectName("statisticsWindow");
  setWindowTitle(tr("Статистика"));
  setModal(true);

  heading_ = new QLabel(this);
  heading_->setObjectName("levelTime");
  SetLevelTime(level_time);
  figures_ =
      ReadOnlyTable("figuresTable", tr("Итоги игр"), {tr("Показатель"), tr("Значение")}, this);
  //: The levels table's first column: each level.
  const QString level = tr("Уровень");
  //: The levels table: the games that reached the level, and their share of all games.
  const QString games = tr("Игр");
  //: The levels table: the most points one game made within the level.
  const QString best = tr("Лучший счёт");
  //: The levels table: the level's clock time used, over all the games that reached it.
  const QString time = tr("Время");
  levels_ = ReadOnlyTable("levelsTable", tr("Уровни"), {level, games, best, time}, this);
  auto* chart_title = new QLabel(tr("Результаты последних игр (не больше 50)"), this);
  chart_ = new StatisticsChart(this);
  chart_title->setBuddy(chart_);

  reset_ = new QPushButton(tr("Сбросить"), this);
  reset_->setObjectName("resetButton");
  reset_->setAutoDefault(false);
  connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::ResetStatistics);
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("okButton");
  // Enter closes the window, as Escape does; forgetting the games takes a deliberate press.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* right = new QVBoxLayout;
  right->addWidget(levels_);
  right->addSpacing(6);
  right->addWidget(chart_title);
  right->addWidget(chart_, 1);
  auto* tables = new QHBoxLayout;
  tables->addWidget(figures_, 0, Qt::AlignTop);
  tables->addSpacing(6);
  tables->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(reset_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addLayout(tables);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(ok_, figures_);
  setTabOrder(figures_, levels_);
  setTabOrder(levels_, chart_);
  setTabOrder(chart_, reset_);
  Show({});
}

void StatisticsWindow::SetLevelTime(int level_time) {
  level_time_ = level_time;
  heading_->setText(
      //: %1 is the level time the figures below are for: a duration ("3 min 0 s") or «без
      //: ограничения».
      tr("Время на каждый уровень: %1")
          .arg(level_time == storage::kNoTimeLimit ? tr("без ограничения") : Duration(level_time)));
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    Reload();
    adjustSize();
    CentreOnScreen(*this, size());
    // As if reached by the keyboard, so that the button shows its focus mark.
    ok_->setFocus(Qt::TabFocusReason);
  }
}

void StatisticsWindow::Reload() {
  Show({});
  CatchForDispatch([this] {
    storage::StatisticsFile::Outcome outcome = file_.Read();
    storage::Statistics hinted;
    if (hinted_ != nullptr) hinted = hinted_->Read().statistics;
    Show(outcome, hinted);
  });
}

void StatisticsWindow::ResetStatistics() {
  if (!dialogs_.Confirm(this,
                        tr("Сбросить статистику игр с этим временем уровня? Они будут забыты, "
                           "и вернуть их будет нельзя."),
                        tr("Сбросить"))) {
    return;
  }
  // The games with hints of that level time are forgotten too: the question speaks of them all.
  CatchForDispatch([this] {
    storage::Statistics hinted;
    if (hinted_ != nullptr) hinted = hinted_->Reset(level_time_).statistics;
    Show(file_.Reset(level_time_), hinted);
  });
}

void StatisticsWindow::Show(const storage::StatisticsFile::Outcome& outcome,
                            const storage::Statistics& hinted) {
  const storage::Tally& tally = outcome.statistics.Of(level_time_);
  std::vector<std::vector<std::pair<QString, QString>>> rows;
  // A screen reader reads a whole row: its label, then its value, each once.
  for (const FigureRow& row : FigureRows(tally)) {
    rows.push_back({{row.label, {}}, {row.value, {}}});
  }
  // The games played with hints, apart from the figures above, which count none of them.
  const storage::Tally& helped = hinted.Of(level_time_);
  const QString none = QString::fromUtf8("—");
  const FigureRow helped_rows[] = {
      {tr("Игр с подсказками"), Grouped(helped.games)},
      {tr("Лучший результат с подсказками"), helped.games == 0 ? none : Grouped(helped.best_total)},
      {tr("Средний результат с подсказками"),
       helped.games == 0 ? none : Grouped(helped.AverageTotal())}};
  for (const FigureRow& row : helped_rows) {
    rows.push_back({{row.label, {}}, {row.value, {}}});
  }
  Fill(figures_, rows);
  rows.clear();
  // How a row reads, the level named once: "Уровень 1, простой", "игр: 3 (25 %)",
  // "лучший счёт: 900", "время: 1:23".
  //: How a screen reader names a cell of the levels table, in lower case, after the level's
  //: own cell ("games: 3 (25 %)"): the games that reached the level.
  const QString games = tr("игр");
  //: A levels table cell as a screen reader names it, lower case: the best points in the level.
  const QString best = tr("лучший счёт");
  //: A levels table cell as a screen reader names it, lower case: the level.s clock time used.
  const QString time = tr("время");
  const QString headers[] = {{}, games, best, time};
  for (int level = 1; level <= storage::kLevelCount; ++level) {
    const std::vector<QString> cells = LevelRow(tally, level);
    //: %1 is the level's number and name, "1, easy".
    rows.push_back({{cells[0], tr("Уровень %1").arg(cells[0])}});
    for (int column = 1; column < 4; ++column) {
      rows.back().push_back({cells[column], headers[column] + ": " + cells[column]});
    }
  }
  Fill(levels_, rows);
  chart_->SetTotals(tally.last_totals);
  if (outcome.set_aside_as) {
    // Told once the window is up, not from inside its showing.
    const QString note = QString::fromStdString(
        engine::SetAsideText(file_.path(), *outcome.set_aside_as, MarkedTextTranslator()));
    QTimer::singleShot(0, this, [this, note, outcome] {
      dialogs_.Info(this, note);
      // Not told again, now that the player has seen it; should that fail, it is told again.
      CatchForDispatch([&] { file_.Told(outcome, false); });
    });
  }
}

}  // namespace ui
