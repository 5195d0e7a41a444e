// A results table of a million rows (about 21 MB on disk) in the results window: it must open in
// under a second of processor time and under 100 MB of memory, because the window is a view over
// the rows as read, not a widget per cell. Prints its figures. A program of its own, so that the
// memory it measures is this window's and no other test's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <ctime>
#include <string>

#include "storage/crypto.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "tests/support/temp_folder.h"
#include "ui/windows/results_window.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The largest the process has been, in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kRows = 1'000'000;
  TempFolder folder;
  // Written by a child, so that the memory it takes to write is not in this process's peak.
  if (const pid_t writer = fork(); writer == 0) {
    std::string plain;
    plain.reserve(kRows * 20);
    for (int row = 0; row < kRows; ++row) {
      plain += "Игрок " + std::to_string(row) + "=" + std::to_string(15000 + row % 9000) + "\r\n";
    }
    folder.Write(storage::kResultsFileName, storage::CryptBytes(plain, storage::kResultsKey));
    _exit(0);
  } else {
    int status = 0;
    if (writer < 0 || waitpid(writer, &status, 0) != writer || status != 0) {
      std::printf("the table could not be written\n");
      return 1;
    }
  }
  QApplication app(argc, argv);
  storage::ResultsFile file(folder.path(), std::string(storage::kResultsKey));
  ui::ResultsWindow window(file, nullptr);
  QApplication::processEvents();

  const double before_mb = PeakMegabytes();
  const double before_cpu = CpuSeconds();
  window.show();  // reads the table afresh
  QApplication::processEvents();
  window.table()->scrollToBottom();
  QApplication::processEvents();
  const double cpu = CpuSeconds() - before_cpu;
  const double grown_mb = PeakMegabytes() - before_mb;

  const int shown = window.table()->model()->rowCount();
  const QString last = window.table()->model()->index(kRows - 1, 0).data().toString();
  std::printf("%d rows: opened and scrolled to the end in %.3f s of CPU, memory grew by %.1f MB\n",
              shown, cpu, grown_mb);

  // Sorted by each column, as a click on its title does.
  const double before_sort = CpuSeconds();
  window.SortBy(ui::ResultsModel::kPointsColumn);
  QApplication::processEvents();
  const double points_cpu = CpuSeconds() - before_sort;
  const QString best = window.table()->model()->index(0, 1).data().toString();
  const double before_names = CpuSeconds();
  window.SortBy(ui::ResultsModel::kNameColumn);
  QApplication::processEvents();
  const double names_cpu = CpuSeconds() - before_names;
  const QString first = window.table()->model()->index(0, 0).data().toString();
  const double sorted_mb = PeakMegabytes() - before_mb;
  std::printf(
      "sorted by the results in %.3f s, by the names in %.3f s of CPU; memory grew by "
      "%.1f MB in all\n",
      points_cpu, names_cpu, sorted_mb);
  const bool ok = shown == kRows && last == QString::fromUtf8("Игрок 999999") && cpu < 1.0 &&
                  grown_mb < 100.0 && best == QString("23999") &&
                  first == QString::fromUtf8("Игрок 0") && points_cpu < 2.0 && names_cpu < 10.0;
  std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
  return ok ? 0 : 1;
}
