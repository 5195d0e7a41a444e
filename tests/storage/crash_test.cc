// The stored files against a process killed in the middle of a write, against every system call
// failing in turn, and against two copies of the game writing at once.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/replace.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "storage/statistics_file.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

using Plain = std::optional<std::string>;  // a file's deciphered content; nullopt: no file

// key: the cipher's, or empty for a file kept as plain text.
Plain PlainOf(const TempFolder& folder, std::string_view name, std::string_view key) {
  if (!folder.Exists(name)) return std::nullopt;
  return key.empty() ? folder.Read(name) : CryptBytes(folder.Read(name), key);
}

void Put(const TempFolder& folder, std::string_view name, std::string_view key,
         const Plain& plain) {
  if (plain) folder.Write(name, key.empty() ? *plain : CryptBytes(*plain, key));
}

// Temporary files of the stored files' writes left in the folder.
std::vector<std::string> Temporaries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (IsTempName(name, "result.21") || IsTempName(name, "save.21") ||
        IsTempName(name, "statistics.21")) {
      names.push_back(name);
    }
  }
  return names;
}

// Runs operation in a child process; its exit status as waitpid gives it.
int InChild(const std::function<int()>& operation) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(operation());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

std::string ManyRows(int count) {
  std::string plain;
  for (int n = 0; n < count; ++n) {
    plain += "Игрок" + std::to_string(n) + "=" + std::to_string(n * 10) + "\r\n";
  }
  return plain;
}

// One write of a stored file and what it makes of the file's content.
struct Write {
  const char* name;
  const char* file;
  std::string_view key;
  std::function<void(const std::string& folder, FileSystem& fs)> run;
  std::function<Plain(const Plain& old)> after;
};

const Write kWrites[] = {
    {"append", "result.21", kResultsKey,
     [](const std::string& folder, FileSystem& fs) {
       ResultsFile(folder, std::string(kResultsKey), fs).Append("Вера", 777);
     },
     [](const Plain& old) { return Plain(old.value_or("") + "Вера=777\r\n"); }},
    {"save", "save.21", kSaveKey,
     [](const std::string& folder, FileSystem& fs) {
       SavedGameFile(folder, std::string(kSaveKey), fs).Write(-5, 3);
     },
     [](const Plain&) { return Plain("-5\r\n3\r\n"); }},
    {"clear", "result.21", kResultsKey,
     [](const std::string& folder, FileSystem& fs) {
       ResultsFile(folder, std::string(kResultsKey), fs).Clear();
     },
     [](const Plain& old) { return old ? Plain("") : old; }},
};

// A write killed before any one of its system calls (before the temporary file, after making,
// writing, flushing and closing it, after the rename, the folder flush, the lock...) leaves the
// file as it was or as the write makes it, never anything else; the next write finds no
// temporary file behind.
TEST(CrashTest, AWriteKilledAtAnyStepLeavesTheOldFileOrTheNew) {
  const std::pair<const char*, Plain> states[] = {{"no file", std::nullopt},
                                                  {"empty", ""},
                                                  {"one row", "Анна=15200\r\n"},
                                                  {"1,000 rows", ManyRows(1000)}};
  for (const Write& write : kWrites) {
    int most_points = 0, runs = 0, lost = 0;
    for (const auto& [state, old] : states) {
      ScriptedFileSystem counting;
      {
        TempFolder dry;
        Put(dry, write.file, write.key, old);
        write.run(dry.path(), counting);
      }
      const int points = static_cast<int>(counting.trace.size());
      most_points = std::max(most_points, points);
      if (write.after(old) != old) {  // every step of a change is marked
        const char* steps[] = {"flock", "mkstemp", "fdatasync", "close", "rename",
                               "fsync", "close",   "flock",     "close"};
        auto step = std::begin(steps);
        for (const std::string& call : counting.trace) {
          if (step != std::end(steps) && call == *step) ++step;
        }
        EXPECT_EQ(step, std::end(steps)) << write.name << ", " << state << ": no " << *step;
      }
      for (int kill_at = 0; kill_at < points; ++kill_at) {
        TempFolder folder;
        Put(folder, write.file, write.key, old);
        const int status = InChild([&] {
          ScriptedFileSystem fs;
          fs.kill_at = kill_at;
          try {
            write.run(folder.path(), fs);
          } catch (const FileError&) {
            return 2;
          }
          return 0;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << write.name << ", " << state << ", before " << counting.trace[kill_at];
        const Plain now = PlainOf(folder, write.file, write.key);
        if (now != old && now != write.after(old)) {
          ++lost;
          ADD_FAILURE() << write.name << ", " << state << ", killed before call " << kill_at << " ("
                        << counting.trace[kill_at] << ")";
        }
        ++runs;
        ScriptedFileSystem next;
        write.run(folder.path(), next);
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{})
            << write.name << ", " << state << ", killed before call " << kill_at;
        EXPECT_EQ(PlainOf(folder, write.file, write.key), write.after(now));
      }
    }
    std::cout << "crash test, " << write.name << ": up to " << most_points << " kill points × "
              << std::size(states) << " states = " << runs << " runs, rows lost: " << lost << "\n";
  }
}

// The statistics of a few games, and the game each write below adds to them.
const GameRecord kGame{.ending = Ending::kTimeUp,
                       .total = 1250,
                       .level_points = {0, 1250},
                       .level_seconds_played = {0, 180},
                       .columns_by_21 = 1,
                       .cards = 9};

std::string StatisticsAfter(const Plain& old) {
  Statistics statistics = old ? ParseStatistics(*old).value_or(Statistics{}) : Statistics{};
  statistics.Add(kGame, 1'700'000'000);
  return FormatStatistics(statistics);
}

// Every system call of every operation failed in turn, with each of four errors: a failure up to
// the rename (or the unlink of a removal) raises that error and keeps the old files byte for
// byte; a failure after it leaves the change made and raises nothing. So a game's end whose
// statistics cannot be written goes on with the old figures whole.
TEST(CrashTest, EveryFailedCallKeepsTheOldFilesOrCompletesTheChange) {
  struct Files {
    Plain results, save, statistics;
    bool operator==(const Files&) const = default;
  };
  Statistics three;
  for (int n = 1; n <= 3; ++n) three.Add(kGame, n);
  const Files old{"Анна=15200\r\nБорис=9000\r\n", "12000\r\n2\r\n", FormatStatistics(three)};
  const struct {
    const char* name;
    std::function<void(const std::string& folder, FileSystem& fs)> run;
    Files after;
  } operations[] = {
      {"append",
       [](const std::string& folder, FileSystem& fs) {
         ResultsFile(folder, std::string(kResultsKey), fs).Append("Вера", 777);
       },
       {*old.results + "Вера=777\r\n", old.save, old.statistics}},
      {"save",
       [](const std::string& folder, FileSystem& fs) {
         SavedGameFile(folder, std::string(kSaveKey), fs).Write(-5, 3);
       },
       {old.results, "-5\r\n3\r\n", old.statistics}},
      {"load",
       [](const std::string& folder, FileSystem& fs) {
         SavedGameFile(folder, std::string(kSaveKey), fs).Read();
       },
       old},
      {"clear",
       [](const std::string& folder, FileSystem& fs) {
         ResultsFile(folder, std::string(kResultsKey), fs).Clear();
       },
       {"", old.save, old.statistics}},
      {"read",
       [](const std::string& folder, FileSystem& fs) {
         ResultsFile(folder, std::string(kResultsKey), fs).ReadAll();
       },
       old},
      {"remove",
       [](const std::string& folder, FileSystem& fs) {
         SavedGameFile(folder, std::string(kSaveKey), fs).Remove();
       },
       {old.results, std::nullopt, old.statistics}},
      {"count a game",
       [](const std::string& folder, FileSystem& fs) {
         StatisticsFile(folder, fs).Add(kGame, 1'700'000'000);
       },
       {old.results, old.save, StatisticsAfter(old.statistics)}},
      {"read the statistics",
       [](const std::string& folder, FileSystem& fs) { StatisticsFile(folder, fs).Read(); }, old},
  };
  const int errors[] = {ENOSPC, EIO, EACCES, EROFS};
  auto files_in = [](const TempFolder& folder) {
    return Files{PlainOf(folder, "result.21", kResultsKey), PlainOf(folder, "save.21", kSaveKey),
                 PlainOf(folder, "statistics.21", "")};
  };
  int calls = 0, runs = 0, kept = 0, completed = 0;
  for (const auto& operation : operations) {
    ScriptedFileSystem counting;
    {
      TempFolder dry;
      Put(dry, "result.21", kResultsKey, old.results);
      Put(dry, "save.21", kSaveKey, old.save);
      Put(dry, "statistics.21", "", old.statistics);
      operation.run(dry.path(), counting);
      EXPECT_EQ(files_in(dry), operation.after) << operation.name;
    }
    const auto& trace = counting.trace;
    const auto change = std::find_if(trace.begin(), trace.end(),
                                     [](const auto& c) { return c == "rename" || c == "unlink"; });
    const int change_at = static_cast<int>(change - trace.begin());
    calls += static_cast<int>(trace.size());
    for (int fail_at = 0; fail_at < static_cast<int>(trace.size()); ++fail_at) {
      for (const int error : errors) {
        TempFolder folder;
        Put(folder, "result.21", kResultsKey, old.results);
        Put(folder, "save.21", kSaveKey, old.save);
        Put(folder, "statistics.21", "", old.statistics);
        ScriptedFileSystem fs;
        fs.fail_at = fail_at;
        fs.fail_errno = error;
        int raised = 0;
        ::testing::internal::CaptureStderr();
        try {
          operation.run(folder.path(), fs);
        } catch (const FileError& file_error) {
          raised = file_error.code().value();
        }
        ::testing::internal::GetCapturedStderr();
        ++runs;
        const std::string where = std::string(operation.name) + ", " + trace[fail_at] + " (call " +
                                  std::to_string(fail_at) + ") fails with " + std::to_string(error);
        if (fail_at <= change_at) {
          EXPECT_EQ(raised, error) << where;
          EXPECT_EQ(files_in(folder), old) << where;
          kept += files_in(folder) == old;
        } else {
          EXPECT_EQ(raised, 0) << where;
          EXPECT_EQ(files_in(folder), operation.after) << where;
          completed += files_in(folder) == operation.after;
        }
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << where;
      }
    }
  }
  std::cout << "injected errors: " << calls << " calls × " << std::size(errors)
            << " errors = " << runs << " runs; old files kept: " << kept
            << ", changes made despite a later error: " << completed << "\n";
}

// A game counted in the statistics, killed before any one of the write's system calls: the file
// holds the figures before the game or after it, never a torn file, and the next game finds no
// temporary file behind. A damaged file, killed while it is kept aside, is whole at its own name
// or at the one it is kept under, never lost, and never kept twice; since the killed copy told
// nobody, the next one tells it, exactly once.
TEST(CrashTest, AStatisticsWriteKilledAtAnyStepLosesAtMostItsGame) {
  Statistics three;
  for (int n = 1; n <= 3; ++n) three.Add(kGame, n);
  const std::pair<const char*, Plain> states[] = {
      {"no file", std::nullopt}, {"three games", FormatStatistics(three)}, {"damaged", "x\r\n"}};
  auto add = [](const std::string& folder, FileSystem& fs) {
    StatisticsFile(folder, fs).Add(kGame, 1'700'000'000);
  };
  int runs = 0;
  for (const auto& [state, old] : states) {
    const bool damaged = old && !ParseStatistics(*old);
    ScriptedFileSystem counting;
    {
      TempFolder dry;
      Put(dry, "statistics.21", "", old);
      add(dry.path(), counting);
    }
    for (int kill_at = 0; kill_at < static_cast<int>(counting.trace.size()); ++kill_at) {
      const std::string where = std::string(state) + ", killed before " + counting.trace[kill_at] +
                                " (call " + std::to_string(kill_at) + ")";
      TempFolder folder;
      Put(folder, "statistics.21", "", old);
      const int status = InChild([&] {
        ScriptedFileSystem fs;
        fs.kill_at = kill_at;
        add(folder.path(), fs);
        return 0;
      });
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << where;
      const Plain now = PlainOf(folder, "statistics.21", "");
      if (damaged) {
        const Plain aside = PlainOf(folder, "statistics.21.damaged", "");
        Statistics one;
        one.Add(kGame, 1'700'000'000);
        const std::string kept_and_counted = FormatStatistics(one, {"statistics.21.damaged"});
        EXPECT_TRUE(now == old || (aside == old && now == kept_and_counted)) << where;
        StatisticsFile next(folder.path());
        const StatisticsFile::Outcome told = next.Add(kGame, 1'700'000'000);
        EXPECT_EQ(told.set_aside_as, folder / "statistics.21.damaged") << where;
        next.Told(told);
        EXPECT_EQ(next.Read().set_aside_as, std::nullopt) << where;
        EXPECT_EQ(next.Add(kGame, 1).set_aside_as, std::nullopt) << where;
        EXPECT_EQ(PlainOf(folder, "statistics.21.damaged", ""), old) << where;
        EXPECT_FALSE(folder.Exists("statistics.21.damaged-2")) << where;
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << where;
        ++runs;
        continue;
      } else {
        EXPECT_TRUE(now == old || now == StatisticsAfter(old)) << where;
      }
      ++runs;
      ScriptedFileSystem next;
      add(folder.path(), next);
      EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << where;
      if (!damaged) {
        EXPECT_EQ(folder.Read("statistics.21"), StatisticsAfter(now)) << where;
      }
    }
  }
  std::cout << "crash test, statistics: " << runs << " runs\n";
}

// A damaged file kept aside by a game's end whose every system call fails in turn: the player
// hears of the copy kept aside exactly once, from the failing game's box (the error names it)
// or from a later game's, and the damaged bytes are never lost nor kept twice.
TEST(CrashTest, AKeptAsideFileIsToldExactlyOnceWhateverCallFails) {
  const std::string damaged = "x\r\n";
  ScriptedFileSystem counting;
  {
    TempFolder dry;
    dry.Write("statistics.21", damaged);
    StatisticsFile(dry.path(), counting).Add(kGame, 1);
  }
  for (int fail_at = 0; fail_at < static_cast<int>(counting.trace.size()); ++fail_at) {
    const std::string where =
        "failing " + counting.trace[fail_at] + " (call " + std::to_string(fail_at) + ")";
    TempFolder folder;
    folder.Write("statistics.21", damaged);
    ScriptedFileSystem fs;
    fs.fail_at = fail_at;
    StatisticsFile failing(folder.path(), fs);
    int told = 0;
    try {
      const StatisticsFile::Outcome outcome = failing.Add(kGame, 1);
      if (outcome.set_aside_as) {
        ++told;
        failing.Told(outcome);
      }
    } catch (const FileError& error) {
      if (error.set_aside_as()) ++told;
    }
    // Later games, with nothing failing.
    StatisticsFile later(folder.path());
    for (int game = 0; game < 2; ++game) {
      const StatisticsFile::Outcome outcome = later.Add(kGame, 2);
      if (outcome.set_aside_as) {
        ++told;
        later.Told(outcome);
      }
    }
    EXPECT_EQ(told, 1) << where;
    EXPECT_EQ(folder.Read("statistics.21.damaged"), damaged) << where;
    EXPECT_FALSE(folder.Exists("statistics.21.damaged-2")) << where;
  }
}

// Four copies of the game appending at once, each as fast as it can: every row of each is
// there, in that copy's order; none gives up waiting for the lock.
TEST(CrashTest, FourWritersAppendEveryRow) {
  TempFolder folder;
  constexpr int kWriters = 4;
  constexpr int kAppends = 150;
  int start[2], longest[2];
  ASSERT_EQ(::pipe(start), 0);
  ASSERT_EQ(::pipe(longest), 0);
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char go;
      if (::read(start[0], &go, 1) != 0) ::_exit(3);  // waits for the pipe to close
      ResultsFile results(folder.path(), std::string(kResultsKey));
      double longest_seconds = 0;
      for (int n = 0; n < kAppends; ++n) {
        const auto begin = std::chrono::steady_clock::now();
        try {
          results.Append("Игрок" + std::to_string(writer), n);
        } catch (const FileError& error) {
          std::fprintf(stderr, "writer %d, append %d: %s\n", writer, n, error.what());
          ::_exit(1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        longest_seconds = std::max(longest_seconds, took.count());
      }
      ::_exit(::write(longest[1], &longest_seconds, sizeof longest_seconds) ==
                      sizeof longest_seconds
                  ? 0
                  : 4);
    }
    writers.push_back(child);
  }
  ::close(longest[1]);
  ::close(start[0]);
  const auto begin = std::chrono::steady_clock::now();
  ::close(start[1]);  // all start
  for (const pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  double longest_wait = 0;
  for (double seconds; ::read(longest[0], &seconds, sizeof seconds) == sizeof seconds;) {
    longest_wait = std::max(longest_wait, seconds);
  }
  ::close(longest[0]);
  const auto rows = ResultsFile(folder.path(), std::string(kResultsKey)).ReadAll();
  int next[kWriters] = {};
  for (const auto& row : rows) {
    const int writer = row.name.back() - '0';
    ASSERT_TRUE(row.name.starts_with("Игрок") && writer >= 0 && writer < kWriters) << row.name;
    EXPECT_EQ(row.value, std::to_string(next[writer]++)) << row.name;
  }
  EXPECT_EQ(rows.size(), std::size_t{kWriters} * kAppends);
  std::printf("%d writers × %d appends: %zu rows in %.2f s; the longest append took %.3f s\n",
              kWriters, kAppends, rows.size(), took.count(), longest_wait);
}

}  // namespace
}  // namespace storage
