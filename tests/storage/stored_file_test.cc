// The stored files through links, onto special files, with their modes, their lock and the
// leftovers of killed writes; and the table's text: names that would forge rows, old
// Windows-1251 lines.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "storage/stored_file.h"
#include "storage/text.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

namespace fs_ = std::filesystem;
using Rows = std::vector<ResultsFile::Row>;

class StoredFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedFileSystem fs;
  ResultsFile results{folder / "data", std::string(kResultsKey), fs};
  SavedGameFile saved{folder / "data", std::string(kSaveKey), fs};

  std::string Plain(std::string_view name, std::string_view key) {
    return CryptBytes(folder.Read(name), key);
  }
  void WriteTable(std::string_view plain) {
    folder.Write("data/result.21", CryptBytes(std::string(plain), kResultsKey));
  }
  std::vector<std::string> Entries(std::string_view sub) {
    std::vector<std::string> names;
    for (const auto& entry : fs_::directory_iterator(folder / sub)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static int CodeOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const FileError& error) {
      return error.code().value();
    }
    return 0;
  }
};

// A table kept elsewhere through a chain of links (absolute, then relative to the link's own
// folder) is changed in its own folder, locked there, and the links stay links.
TEST_F(StoredFileTest, LinkedFilesKeepWorkingAndStayLinks) {
  folder.MakeFolder("data");
  folder.MakeFolder("elsewhere");
  folder.MakeFolder("saves");
  folder.Write("elsewhere/table.dat", CryptBytes("Анна=15200\r\n", kResultsKey));
  fs_::create_symlink("../elsewhere/table.dat", folder / "elsewhere/link.dat");
  fs_::create_symlink(folder / "elsewhere/link.dat", folder / "data/result.21");
  fs_::create_symlink("../saves/game.dat", folder / "data/save.21");  // not there yet

  results.Append("Борис", 9000);
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
  EXPECT_EQ(Plain("elsewhere/table.dat", kResultsKey), "Анна=15200\r\nБорис=9000\r\n");
  results.Clear();
  EXPECT_EQ(folder.Read("elsewhere/table.dat"), "");
  EXPECT_TRUE(fs_::is_symlink(folder / "data/result.21"));
  EXPECT_TRUE(fs_::is_symlink(folder / "elsewhere/link.dat"));
  EXPECT_EQ(Entries("elsewhere"),
            (std::vector<std::string>{".table.dat.lock", "link.dat", "table.dat"}));

  saved.Write(12000, 2);
  EXPECT_EQ(Plain("saves/game.dat", kSaveKey), "12000\r\n2\r\n");
  EXPECT_EQ(saved.Read(), (SavedGame{12000, 2}));
  saved.Remove();  // the target goes, the link stays for the next save
  EXPECT_FALSE(folder.Exists("saves/game.dat"));
  EXPECT_TRUE(fs_::is_symlink(folder / "data/save.21"));
  EXPECT_EQ(saved.Read(), std::nullopt);
  EXPECT_EQ(Entries("data"), (std::vector<std::string>{"result.21", "save.21"}));

  fs_::remove(folder / "elsewhere/link.dat");
  fs_::create_symlink("link.dat", folder / "elsewhere/link.dat");  // a loop
  EXPECT_EQ(CodeOf([&] { results.Append("Борис", 9000); }), ELOOP);
  EXPECT_EQ(CodeOf([&] { results.ReadAll(); }), ELOOP);
}

// A device, FIFO or folder in a stored file's place, or at the end of its link, is an error for
// every operation, and nothing is written anywhere: no temporary file, no lock file.
TEST_F(StoredFileTest, SpecialFilesAreRefused) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    int error;
  } cases[] = {
      {"link to /dev/null", [](const std::string& p) { fs_::create_symlink("/dev/null", p); },
       ENODEV},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ENODEV},
      {"link to a FIFO",
       [](const std::string& p) {
         ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
         fs_::create_symlink(p + ".fifo", p);
       },
       ENODEV},
      {"folder", [](const std::string& p) { fs_::create_directory(p); }, EISDIR},
      {"link to a folder",
       [](const std::string& p) {
         fs_::create_directory(p + ".dir");
         fs_::create_symlink(p + ".dir", p);
       },
       EISDIR},
  };
  folder.MakeFolder("data");
  for (const auto& c : cases) {
    fs_::remove_all(folder / "data");
    folder.MakeFolder("data");
    c.make(results.path());
    c.make(saved.path());
    const std::vector<std::string> before = Entries("data");
    EXPECT_EQ(CodeOf([&] { results.Append("Анна", 15200); }), c.error) << c.what;
    EXPECT_EQ(CodeOf([&] { results.Clear(); }), c.error) << c.what;
    EXPECT_EQ(CodeOf([&] { results.ReadAll(); }), c.error) << c.what;
    EXPECT_EQ(CodeOf([&] { saved.Write(12000, 2); }), c.error) << c.what;
    EXPECT_EQ(CodeOf([&] { saved.Read(); }), c.error) << c.what;
    EXPECT_EQ(CodeOf([&] { saved.Remove(); }), c.error) << c.what;
    EXPECT_EQ(Entries("data"), before) << c.what;
  }
  EXPECT_FALSE(fs_::exists("/dev/.null.lock"));
  try {
    results.Append("Анна", 15200);
    ADD_FAILURE() << "written into a folder";
  } catch (const FileError& error) {
    EXPECT_EQ(error.RussianMessage(), "Не удалось записать файл \"" + folder / "data/result.21" +
                                          ".dir\": это папка, а не файл.");
  }
}

// A replaced file keeps its permission bits but setuid, setgid and sticky; a new one is made as
// creat(0666) would make it.
TEST_F(StoredFileTest, ModesOfReplacedAndNewFiles) {
  const mode_t old_mask = ::umask(027);
  results.Append("Анна", 15200);
  saved.Write(12000, 2);
  ::umask(old_mask);
  struct stat info {};
  ASSERT_EQ(::stat(results.path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat(saved.path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  const std::pair<mode_t, mode_t> cases[] = {{06755, 0755}, {01604, 0604}, {0600, 0600}};
  for (const auto& [before, after] : cases) {
    ASSERT_EQ(::chmod(results.path().c_str(), before), 0);
    results.Append("Борис", 9000);
    ASSERT_EQ(::stat(results.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, after) << std::oct << before;
  }
  ASSERT_EQ(::stat((folder / "data/.result.21.lock").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// What killed writes left (".result.21.XXXXXX" files of ours) goes with the next write of that
// file; anything else of a like name stays, and reading removes nothing.
TEST_F(StoredFileTest, LeftoversOfKilledWritesGoWithTheNextWrite) {
  results.Append("Анна", 15200);
  folder.Write("data/.result.21.Ab12Cd", "half a table");
  folder.Write("data/.result.21.zz9999", "");
  folder.Write("data/.result.21.keep", "not a temporary name");
  folder.Write("data/.result.21.Ab12Cd7", "not a temporary name");
  folder.Write("data/.save.21.Xy34Zw", "half a game");
  folder.MakeFolder("data/.result.21.Folder");
  const bool root = ::geteuid() == 0;
  if (root) {  // only root can give a file away
    const std::string theirs = folder.Write("data/.result.21.Theirs", "");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  }
  results.ReadAll();
  EXPECT_TRUE(folder.Exists("data/.result.21.Ab12Cd"));

  results.Append("Борис", 9000);
  std::vector<std::string> left = {".result.21.Ab12Cd7", ".result.21.Folder", ".result.21.keep",
                                   ".result.21.lock",    ".save.21.Xy34Zw",   "result.21"};
  if (root) left.insert(left.begin() + 2, ".result.21.Theirs");
  EXPECT_EQ(Entries("data"), left);
  saved.Write(12000, 2);
  EXPECT_FALSE(folder.Exists("data/.save.21.Xy34Zw"));
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
}

// A writer that cannot have the lock for about three seconds reports the file busy and changes
// nothing; the other file's lock is its own.
TEST_F(StoredFileTest, ABusyLockIsAnErrorNotALostRow) {
  results.Append("Анна", 15200);
  const std::string before = folder.Read("data/result.21");
  const int other = ::open((folder / "data/.result.21.lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);  // another open file: another writer
  fs.pause = false;
  try {
    results.Append("Борис", 9000);
    ADD_FAILURE() << "appended without the lock";
  } catch (const FileError& error) {
    EXPECT_EQ(error.code().value(), EWOULDBLOCK);
    EXPECT_EQ(error.RussianMessage(), "Не удалось записать файл \"" + results.path() +
                                          "\": файл занят другой копией игры.");
  }
  EXPECT_EQ(fs.pauses, kLockTries - 1);
  EXPECT_EQ(CodeOf([&] { results.Clear(); }), EWOULDBLOCK);
  EXPECT_EQ(folder.Read("data/result.21"), before);
  saved.Write(12000, 2);
  ::close(other);
  results.Append("Борис", 9000);
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
}

// Only a missing file is no file: a table that cannot be examined is never taken for an empty
// one, so neither an append nor a clear writes over it.
TEST_F(StoredFileTest, AFileThatCannotBeExaminedIsNeverTakenForNone) {
  std::string plain;
  for (int n = 0; n < 100; ++n)
    plain += "Игрок" + std::to_string(n) + "=" + std::to_string(n) + "\r\n";
  WriteTable(plain);
  saved.Write(12000, 2);
  const std::string before = folder.Read("data/result.21");
  for (const char* call : {"lstat", "fstat"}) {
    fs.fail_call = call;
    fs.fail_errno = EIO;
    const std::vector<int> codes = {
        CodeOf([&] { results.Append("Анна", 15200); }), CodeOf([&] { results.Clear(); }),
        CodeOf([&] { results.ReadAll(); }), CodeOf([&] { saved.Read(); })};
    EXPECT_EQ(codes, std::vector<int>(4, EIO)) << call;
    EXPECT_EQ(folder.Read("data/result.21"), before) << call;
  }
  fs.fail_call.clear();
  EXPECT_EQ(results.ReadAll().size(), 100u);
}

// A table the player may not read is an error with the real system's reason, never an empty
// table to write over. Root may read anything, so as root the child process drops to nobody.
TEST_F(StoredFileTest, ATableThePlayerMayNotReadIsKept) {
  results.Append("Анна", 15200);
  const std::string before = folder.Read("data/result.21");
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod((folder / "data").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(results.path().c_str(), 0), 0);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    ResultsFile as_player(folder / "data", std::string(kResultsKey));
    const int append = CodeOf([&] { as_player.Append("Борис", 9000); });
    const int read = CodeOf([&] { as_player.ReadAll(); });
    ::_exit(append == EACCES && read == EACCES ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(::chmod(results.path().c_str(), 0600), 0);
  EXPECT_EQ(folder.Read("data/result.21"), before);
}

// An error after the rename leaves the change made: the operation succeeds and says so in one
// line on stderr.
TEST_F(StoredFileTest, AFailedFolderFlushIsLoggedNotRaised) {
  results.Append("Анна", 15200);
  fs.fail_call = "fsync";
  ::testing::internal::CaptureStderr();
  results.Append("Борис", 9000);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("cannot flush " + folder / "data"), std::string::npos) << log;
}

// A CR, LF or NUL in a name would end the row early and start one of the name's choosing.
TEST_F(StoredFileTest, NamesCannotForgeRows) {
  const std::pair<std::string, std::string> cases[] = {
      {"Анна\r\nМакс", "Анна  Макс"},
      {"Анна\rМакс", "Анна Макс"},
      {"Анна\nМакс", "Анна Макс"},
      {std::string("Анна\0Макс", 17), "Анна Макс"},
  };
  Rows expected;
  for (const auto& [name, stored] : cases) {
    results.Append(name, 99999);
    expected.push_back({stored, "99999"});
  }
  EXPECT_EQ(results.ReadAll(), expected);
}

// Tables of old versions hold names in Windows-1251; a line that is not UTF-8 is read as such.
TEST_F(StoredFileTest, Windows1251LinesReadAsTyped) {
  WriteTable(
      "\xC0\xED\xED\xE0=15200\r\n"  // Анна
      "Борис=9000\r\n"
      "\xA8\xEB\xEA\xE0 \xB9"
      "1=5\r\n"  // Ёлка №1
      "\x80\x98\xFF=1\r\n");
  EXPECT_EQ(results.ReadAll(),
            (Rows{{"Анна", "15200"}, {"Борис", "9000"}, {"Ёлка №1", "5"}, {"Ђ\uFFFDя", "1"}}));
  results.Append("Вера", 100);
  EXPECT_EQ(results.ReadAll().back(), (ResultsFile::Row{"Вера", "100"}));

  const std::pair<const char*, bool> utf8[] = {{"", true},
                                               {"Анна €𝄞", true},
                                               {"\xC0\x80", false},          // overlong
                                               {"\xE0\x9F\xBF", false},      // overlong
                                               {"\xED\xA0\x80", false},      // surrogate
                                               {"\xF4\x90\x80\x80", false},  // past U+10FFFF
                                               {"\xD0", false},
                                               {"\xD0\x41", false},
                                               {"\xFF", false}};
  for (const auto& [text, valid] : utf8) EXPECT_EQ(IsUtf8(text), valid) << text;
}

}  // namespace
}  // namespace storage
