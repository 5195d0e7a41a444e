// The statistics window: the figures of the games counted with the level time now played, each
// level's own, and the chart of the last games' totals, read afresh from "statistics.21" every
// time it is shown. "Сбросить" asks first, then forgets those games; "OK" and Escape close it.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

#include "storage/statistics_file.h"
#include "ui/frame/dialogs.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

class StatisticsChart;

// One line of figures: what it counts and its value.
struct FigureRow {
  QString label;
  QString value;
  bool operator==(const FigureRow&) const = default;
};

// The general figures of a tally, in the order shown: games, each ending, the best and the
// average total, columns, jokers, cards, time.
std::vector<FigureRow> FigureRows(const storage::Tally& tally);
// A level's row: its name, the games that played it, the most points made in it, its time.
std::vector<QString> LevelRow(const storage::Tally& tally, int level);

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // file: where the statistics are; level_time: the level time whose games are shown
  // (storage::kNoTimeLimit: games without a limit); dialogs: the question of "Сбросить" and the
  // note of a file kept aside. Not owned.
  StatisticsWindow(storage::StatisticsFile& file, int level_time, Dialogs& dialogs,
                   QWidget* parent);

  // The games played with hints, shown apart under the figures (not owned); none by default.
  void SetHintedFile(storage::StatisticsFile* hinted) { hinted_ = hinted; }

  // From the next showing on, the games of that level time are shown.
  void SetLevelTime(int level_time);
  int level_time() const { return level_time_; }

  QTableWidget* figures() const { return figures_; }
  QTableWidget* levels() const { return levels_; }
  StatisticsChart* chart() const { return chart_; }

 public slots:
  // "Сбросить": asks, then forgets the games of the level time shown, those with hints too.
  void ResetStatistics();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Reads the file and shows what it holds.
  void Reload();
  void Show(const storage::StatisticsFile::Outcome& outcome,
            const storage::Statistics& hinted = {});

  storage::StatisticsFile& file_;
  storage::StatisticsFile* hinted_ = nullptr;
  int level_time_;
  Dialogs& dialogs_;
  QLabel* heading_ = nullptr;
  QTableWidget* figures_ = nullptr;
  QTableWidget* levels_ = nullptr;
  StatisticsChart* chart_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ui
