// The results table and the saved game on disk, and the atomic replace under injected failures.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "storage/text.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

// These tests run the results table and the saved game against real files in a temporary folder
// and check the bytes on disk as well as what is read back. Calls to the system pass through a
// scripted file system, which logs some of them and fails the one a test names with a chosen
// errno. Both files are enciphered, so a test deciphers what it finds, or enciphers what it
// plants, with the key its file object was given. Each test gets a fresh fixture, so no file, log
// or injected failure carries over. The large table at the end does without the fixture and
// measures CPU time.
class StoredFilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared before the two file objects because members are initialised in order of declaration
  // and both are handed this one. It logs in calls, and fails the call named in fail_call with
  // fail_errno until the name is changed or cleared.
  ScriptedFileSystem fs;
  ResultsFile results{folder.path(), "Rz7Kq2VbN4mW8xTp3LdY", fs};
  SavedGameFile saved{folder.path(), "Hs5Jc9QfA2wE6uGk1ZrM", fs};

  using Rows = std::vector<ResultsFile::Row>;

  // The cipher is its own inverse: the same call with the same key enciphers a planted table and
  // deciphers a written one.
  std::string PlainResults() {
    return CryptBytes(folder.Read("result.21"), "Rz7Kq2VbN4mW8xTp3LdY");
  }
  // Directory order is unspecified, so the names are sorted before comparison. Hidden names are
  // listed too, which lets a test see lock files and a temporary file left behind.
  std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(StoredFilesTest, ResultsRoundTrip) {
  // A table that was never written reads as no rows, not as an error.
  EXPECT_EQ(results.ReadAll(), Rows{});
  results.Append("Анна", 15200);
  results.Append("Борис", -40);
  // A row equal to an earlier one is kept: the table holds rows in the order they were appended
  // and does not merge them by name.
  results.Append("Анна", 15200);
  EXPECT_EQ(PlainResults(), "Анна=15200\r\nБорис=-40\r\nАнна=15200\r\n");
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "-40"}, {"Анна", "15200"}}));
  // The lock file stays after the append. The saved game, never written here, has made nothing.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".result.21.lock", "result.21"}));
}

TEST_F(StoredFilesTest, ResultLinesSplitAtTheFirstEquals) {
  // CRLF, LF and a lone CR each end a line, and the last line needs no end. Only the first equals
  // sign splits, so "a=b=c" gives "a" and "b=c"; a line without one becomes the second field, with
  // an empty name.
  folder.Write("result.21",
               CryptBytes("a=b=c\r\nno equals\r\n=5\nlone\rlast", "Rz7Kq2VbN4mW8xTp3LdY"));
  EXPECT_EQ(results.ReadAll(),
            (Rows{{"a", "b=c"}, {"", "no equals"}, {"", "5"}, {"", "lone"}, {"", "last"}}));
}

TEST_F(StoredFilesTest, ReadingNeverWrites) {
  results.Append("Анна", 15200);
  saved.Write(12000, 2);
  // Forgets the calls of the two writes above, so that only those of the reads are judged.
  fs.calls.clear();
  results.ReadAll();
  saved.Read();
  // Readers must close what they open, so closes do not count. Opens and reads are not logged, but
  // flock is, so the empty list also shows that reading takes no lock.
  std::erase(fs.calls, "close");
  EXPECT_EQ(fs.calls, std::vector<std::string>{});
}

TEST_F(StoredFilesTest, ClearEmptiesAnExistingTableOnly) {
  results.Clear();
  EXPECT_FALSE(folder.Exists("result.21"));
  results.Append("Анна", 15200);
  results.Clear();
  EXPECT_TRUE(folder.Exists("result.21"));
  // A cleared table is a file of zero bytes, and the next append starts it again from its first
  // byte.
  EXPECT_EQ(folder.Read("result.21"), "");
  EXPECT_EQ(results.ReadAll(), Rows{});
  results.Append("Борис", 9000);
  EXPECT_EQ(PlainResults(), "Борис=9000\r\n");
}

// A file that is there but cannot be opened or read is an error with the system's own reason,
// never taken for a missing file, and an append then leaves it alone.
TEST_F(StoredFilesTest, AnUnreadableFileRaisesTheSystemsReason) {
  results.Append("Анна", 15200);
  saved.Write(12000, 2);
  const std::string old_results = folder.Read("result.21");
  // The failure stays set for all three operations of a case: first the file cannot be opened,
  // then it opens but cannot be read.
  const std::pair<const char*, int> cases[] = {{"open", EACCES}, {"read", EIO}};
  for (const auto& [call, error] : cases) {
    fs.fail_call = call;
    fs.fail_errno = error;
    // Returns the errno carried by the FileError, or 0 when nothing was thrown, which equals
    // neither expected code. An exception of another type escapes and fails the test.
    const auto code_of = [](auto&& operation) {
      try {
        operation();
      } catch (const FileError& raised) {
        return raised.code().value();
      }
      return 0;
    };
    EXPECT_EQ(code_of([&] { results.ReadAll(); }), error) << call;
    EXPECT_EQ(code_of([&] { saved.Read(); }), error) << call;
    // The append needs the old table first. Were the failure taken for a missing file, the
    // replacement would hold only the new row and the old ones would be lost.
    EXPECT_EQ(code_of([&] { results.Append("Борис", 9000); }), error) << call;
    EXPECT_EQ(folder.Read("result.21"), old_results) << call;
  }
}

TEST_F(StoredFilesTest, SavedGameRoundTrip) {
  EXPECT_EQ(saved.Read(), std::nullopt);
  saved.Write(12000, 2);
  EXPECT_EQ(CryptBytes(folder.Read("save.21"), "Hs5Jc9QfA2wE6uGk1ZrM"), "12000\r\n2\r\n");
  EXPECT_EQ(saved.Read(), (SavedGame{12000, 2}));
  // A negative total is valid and must keep its sign through the text form.
  saved.Write(-7, 4);
  EXPECT_EQ(saved.Read(), (SavedGame{-7, 4}));
  saved.Remove();
  EXPECT_FALSE(folder.Exists("save.21"));
  // Removing a save that is not there is an error, unlike reading one or clearing a missing table.
  EXPECT_THROW(saved.Remove(), FileError);
}

// The help a saved game had goes into a file of its own beside the save, whose two lines stay as
// they always were; a save without help leaves no help file behind, and loading removes both.
TEST_F(StoredFilesTest, SavedHelpGoesBesideTheSave) {
  // The total and level repeat those of the save, which ties this help to that one save.
  const std::string help_text =
      "vimbo21 save-help 1\r\ntotal 12000\r\nlevel 2\r\nhints 3\r\ndemonstrated 0\r\n";
  saved.Write(12000, 2, {3, false});
  EXPECT_EQ(CryptBytes(folder.Read("save.21"), "Hs5Jc9QfA2wE6uGk1ZrM"), "12000\r\n2\r\n");
  EXPECT_EQ(CryptBytes(folder.Read("save-help.21"), "Hs5Jc9QfA2wE6uGk1ZrM"), help_text);
  EXPECT_EQ(saved.Read(), (SavedGame{12000, 2, {3, false}}));

  // The old help file has to go: left behind, it would match again as soon as a save with total
  // 12000 and level 2 was written.
  saved.Write(13000, 3);
  EXPECT_FALSE(folder.Exists("save-help.21"));
  EXPECT_EQ(saved.Read(), (SavedGame{13000, 3}));

  // No hints but a demonstration still counts as help, so the file is written for either.
  saved.Write(-7, 4, {0, true});
  EXPECT_EQ(saved.Read(), (SavedGame{-7, 4, {0, true}}));
  saved.Remove();
  EXPECT_FALSE(folder.Exists("save.21"));
  EXPECT_FALSE(folder.Exists("save-help.21"));
}

// A help file is taken only when it is exactly what the game writes for the very save beside it:
// one of another save, damaged or of another version is ignored, and the save loads as it is.
TEST_F(StoredFilesTest, AHelpFileOfAnotherSaveOrDamagedIsIgnored) {
  const std::string key = "Hs5Jc9QfA2wE6uGk1ZrM";
  // Takes text rather than numbers so that cases can hold forms such as "+3" or "03", which no
  // number would print as.
  const auto help = [](const char* total, const char* level, const char* hints,
                       const char* demonstrated) {
    return std::string("vimbo21 save-help 1\r\ntotal ") + total + "\r\nlevel " + level +
           "\r\nhints " + hints + "\r\ndemonstrated " + demonstrated + "\r\n";
  };
  const std::string valid = help("12000", "2", "3", "1");
  // Apart from the first, each case spoils one thing in a valid file. "vimbo21 save-help 1" is 19
  // bytes long, so substr(19) keeps all that follows the version digit; dropping the final 2 bytes
  // removes the last CRLF.
  const struct {
    const char* what;
    std::string plain;
    bool enciphered;
    GameHelp taken;
  } cases[] = {
      {"its own", valid, true, {3, true}},
      {"another total", help("12050", "2", "3", "1"), true, {}},
      {"another level", help("12000", "3", "3", "1"), true, {}},
      {"not enciphered", valid, false, {}},
      {"empty", "", false, {}},
      {"another version", "vimbo21 save-help 2" + valid.substr(19), true, {}},
      {"hints below 0", help("12000", "2", "-1", "0"), true, {}},
      {"a sign", help("12000", "2", "+3", "0"), true, {}},
      {"a leading zero", help("12000", "2", "03", "0"), true, {}},
      {"demonstrated 2", help("12000", "2", "3", "2"), true, {}},
      {"a line missing", valid.substr(0, valid.rfind("demonstrated")), true, {}},
      {"no last line end", valid.substr(0, valid.size() - 2), true, {}},
      {"LF line ends",
       "vimbo21 save-help 1\ntotal 12000\nlevel 2\nhints 3\ndemonstrated 1\n",
       true,
       {}},
      {"a line more", valid + "hints 4\r\n", true, {}},
      {"far too long", valid + std::string(100000, ' '), true, {}},
  };
  // The save is written once and without help; each case then replaces only the help file beside
  // it.
  saved.Write(12000, 2);
  for (const auto& c : cases) {
    folder.Write("save-help.21", c.enciphered ? CryptBytes(c.plain, key) : c.plain);
    EXPECT_EQ(saved.Read(), (SavedGame{12000, 2, c.taken})) << c.what;
  }
}

TEST_F(StoredFilesTest, ParseInt32TakesOnlyWholeDecimalNumbers) {
  // One sign at most, then digits to the very end. 2147483648 is one above the largest int32,
  // while -2147483648 just fits. "+5" is accepted here although the help file refuses "+3", so
  // that check is stricter than this parser.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {{"0", 0},
                                                                       {"12000", 12000},
                                                                       {"-2147483648", INT32_MIN},
                                                                       {"+5", 5},
                                                                       {"2147483648", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"-", std::nullopt},
                                                                       {"12 ", std::nullopt},
                                                                       {" 12", std::nullopt},
                                                                       {"1e3", std::nullopt},
                                                                       {"0x10", std::nullopt},
                                                                       {"++5", std::nullopt},
                                                                       {"+-5", std::nullopt},
                                                                       {"-+5", std::nullopt},
                                                                       {"--5", std::nullopt},
                                                                       {"+", std::nullopt},
                                                                       {"-0", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt32(text), value) << text;
}

// Every failing step of the replace keeps the old file byte for byte, leaves no temporary file
// behind, and raises the error with the system's reason.
TEST_F(StoredFilesTest, FailedReplaceKeepsTheOldFile) {
  // Listed in the order the replace makes these calls. The fsync of the folder is not among them:
  // it follows the rename, when the new file already has the name.
  const struct {
    const char* call;
    int error;
  } cases[] = {{"mkstemp", EACCES},
               {"write", ENOSPC},
               {"fdatasync", EIO},
               {"close", EIO},
               {"rename", EXDEV}};
  results.Append("Анна", 15200);
  saved.Write(12000, 2);
  const std::string old_results = folder.Read("result.21");
  const std::string old_save = folder.Read("save.21");
  for (const auto& c : cases) {
    fs.fail_call = c.call;
    fs.fail_errno = c.error;
    for (int target = 0; target < 2; ++target) {
      try {
        if (target == 0) results.Append("Борис", 9000);
        if (target == 1) saved.Write(99, 3);
        // Reached only when nothing was thrown. It does not end the test, so the remaining steps
        // are still tried.
        ADD_FAILURE() << c.call << ": no error raised";
      } catch (const FileError& error) {
        EXPECT_EQ(error.code().value(), c.error) << c.call;
      }
      EXPECT_EQ(folder.Read("result.21"), old_results) << c.call;
      EXPECT_EQ(folder.Read("save.21"), old_save) << c.call;
      EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".result.21.lock", ".save.21.lock",
                                                           "result.21", "save.21"}))
          << c.call;
    }
  }
  // Clearing an existing table goes through the same replace instead of truncating in place, so a
  // failed rename leaves its rows intact.
  fs.fail_call = "rename";
  EXPECT_THROW(results.Clear(), FileError);
  EXPECT_EQ(folder.Read("result.21"), old_results);
  fs.fail_call.clear();
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}}));
}

TEST_F(StoredFilesTest, ReplaceFlushesDataBeforeTheRenameAndTheFolderAfter) {
  saved.Write(12000, 2);
  // The temporary file is closed, its write reported, before it takes the file's name.
  const auto rename = std::find(fs.calls.begin(), fs.calls.end(), "rename");
  // Checked first because the line below steps back one entry from the rename.
  ASSERT_NE(rename, fs.calls.begin());
  ASSERT_NE(rename, fs.calls.end());
  EXPECT_EQ(*(rename - 1), "close");
  std::erase(fs.calls, "close");
  // The lock is held around the whole replace. Data is flushed before the rename so that after a
  // crash the name cannot lead to unwritten contents; the folder's fsync then makes the rename
  // itself durable.
  EXPECT_EQ(fs.calls, (std::vector<std::string>{"flock", "mkstemp", "write", "fdatasync", "rename",
                                                "fsync", "flock"}));
}

TEST_F(StoredFilesTest, ErrorMessageNamesTheFileAndTheReasonInRussian) {
  fs.fail_call = "write";
  fs.fail_errno = ENOSPC;
  try {
    saved.Write(1, 2);
    FAIL();
  } catch (const FileError& error) {
    // The message names the save itself, although the failed write was to the temporary file.
    EXPECT_EQ(error.RussianMessage(),
              "Не удалось записать файл \"" + saved.path() + "\": недостаточно места на диске.");
  }
}

TEST_F(StoredFilesTest, CryptFileFailureKeepsTheOldFile) {
  folder.Write("result.21", "plain text");
  fs.fail_call = "rename";
  EXPECT_THROW(CryptFile((folder / "result.21"), KeyFromText("Rz7Kq2VbN4mW8xTp3LdY"), fs),
               FileError);
  EXPECT_EQ(folder.Read("result.21"), "plain text");
  // Neither a temporary file nor a lock file is left by CryptFile.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"result.21"});
}

// User plus system time of this process, so waiting for the disk is not counted. With 1.6 s and
// 0.7 s the whole seconds give 1 and the microseconds 1300000, together 2.3.
double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A table of a million rows (about 21 MB) takes one more row for little more than the reading
// and writing of its bytes: the old rows are not deciphered and enciphered again. The CPU time is
// printed beside one pass of the cipher over the table; the bound only catches a gross slip.
TEST(LargeTableTest, AppendingToAMillionRows) {
  TempFolder folder;
  constexpr int kRows = 1'000'000;
  std::string plain;
  // Each row is 21 bytes: 10 for the five Cyrillic letters in UTF-8, 1 for the equals sign, 8
  // digits and 2 for the line end.
  plain.reserve(std::size_t{kRows} * 21);
  for (int n = 0; n < kRows; ++n) plain += "Игрок=" + std::to_string(10'000'000 + n) + "\r\n";
  const std::size_t size = plain.size();
  folder.Write("result.21", CryptBytes(plain, "Rz7Kq2VbN4mW8xTp3LdY"));

  ResultsFile results(folder.path(), "Rz7Kq2VbN4mW8xTp3LdY");
  const double before = CpuSeconds();
  results.Append("Анна", 15200);
  const double append = CpuSeconds() - before;
  const double pass_start = CpuSeconds();
  const std::string whole = CryptBytes(folder.Read("result.21"), "Rz7Kq2VbN4mW8xTp3LdY");
  const double pass = CpuSeconds() - pass_start;

  // The file is deciphered as one piece, so the appended row must be enciphered to fit its place
  // after the first 21,000,000 bytes.
  EXPECT_EQ(whole, plain + "Анна=15200\r\n");
  std::printf("append to %d rows (%.1f MB): %.3f s of CPU; one cipher pass over them: %.3f s\n",
              kRows, static_cast<double>(size) / 1e6, append, pass);
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  constexpr double kBound = 10;  // instrumented, unoptimised code
#else
  constexpr double kBound = 1;
#endif
  EXPECT_LT(append, kBound);
}

}  // namespace
}  // namespace storage
