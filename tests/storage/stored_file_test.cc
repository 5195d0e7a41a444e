// The stored files through links, onto special files, with their modes, their lock and the
// leftovers of killed writes; and the table's text: names that would forge rows, old
// Windows-1251 lines.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "storage/stored_file.h"
#include "storage/text.h"
#include "tests/storage/other_user.h"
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

// A replaced file of the player's keeps its permission bits but setuid, setgid and sticky; a new
// one is made as creat(0666) would make it.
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

  // Another user's file does not choose how widely the player's table is shown: its bits give
  // no more than the player's umask gives a new file.
  if (::geteuid() != 0) return;  // only root can give a file away
  ASSERT_EQ(::chown(results.path().c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(results.path().c_str(), 0666), 0);
  const mode_t mask = ::umask(077);
  results.Append("Вера", 100);
  ::umask(mask);
  ASSERT_EQ(::stat(results.path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(info.st_uid, 0u);
}

// What killed writes left (our ".result.21.vimbo21-temp-" files) goes with the next write of that
// file; a player's own files of like names stay (a backup, an old version's leftover), and so do
// a folder, a link and another user's file that bear our name exactly. Reading removes nothing.
TEST_F(StoredFileTest, OnlyOurLeftoversGoWithTheNextWrite) {
  results.Append("Анна", 15200);
  folder.MakeFolder("elsewhere");
  const std::string kept_file = folder.Write("elsewhere/kept.txt", "the player's");
  const std::vector<std::string> ours = {".result.21.vimbo21-temp-Ab12Cd34Ef56",
                                         ".result.21.vimbo21-temp-zzzzzzzzzzzz"};
  for (const std::string& name : ours) folder.Write("data/" + name, "half a table");
  std::vector<std::string> left = {
      ".result.21.backup",
      ".result.21.Ab12Cd",                      // mkstemp's pattern: anyone's name
      ".result.21.vimbo21-temp-Ab12Cd34Ef5",    // one short
      ".result.21.vimbo21-temp-Ab12Cd34Ef567",  // one long
      ".result.21.vimbo21-temp-Ab12Cd34Ef5-",   // not a letter or digit
      ".result.21.vimbo21-temp-Ab12Cd34Ef56.bak",
      ".save.21.2024v1",
      ".save.21.vimbo21-temp-Ab12Cd34Ef56",  // the other file's, until it is written
      "result.21.vimbo21-temp-Ab12Cd34Ef56",
  };
  for (const std::string& name : left) folder.Write("data/" + name, "the player's");
  folder.MakeFolder("data/.result.21.vimbo21-temp-Folder123456");
  fs_::create_symlink(kept_file, folder / "data/.result.21.vimbo21-temp-Link12345678");
  left.insert(left.end(),
              {".result.21.vimbo21-temp-Folder123456", ".result.21.vimbo21-temp-Link12345678"});
  if (::geteuid() == 0) {  // only root can give a file away
    const std::string theirs = folder.Write("data/.result.21.vimbo21-temp-Theirs123456", "");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    left.push_back(".result.21.vimbo21-temp-Theirs123456");
  }
  results.ReadAll();
  EXPECT_TRUE(folder.Exists("data/" + ours[0]));

  results.Append("Борис", 9000);
  left.insert(left.end(), {".result.21.lock", "result.21"});
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Entries("data"), left);
  EXPECT_EQ(folder.Read("elsewhere/kept.txt"), "the player's");
  saved.Write(12000, 2);
  EXPECT_FALSE(folder.Exists("data/.save.21.vimbo21-temp-Ab12Cd34Ef56"));
  EXPECT_TRUE(folder.Exists("data/.save.21.2024v1"));
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
}

// Another writer holding the lock is waited for in one sleep, not by polling: the waiter goes
// on as soon as the holder lets go. One held past the whole wait gets the file reported busy,
// and nothing changes; the other file's lock is its own.
TEST_F(StoredFileTest, AWriterSleepsUntilTheLockIsFreeAndReportsItBusyOnlyAfterTheWait) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  results.Append("Анна", 15200);
  const std::string before = folder.Read("data/result.21");
  const int other = ::open((folder / "data/.result.21.lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);  // another open file: another writer

  fs.lock_wait_ms = 300;
  const Clock::time_point start = Clock::now();
  try {
    results.Append("Борис", 9000);
    ADD_FAILURE() << "appended without the lock";
  } catch (const FileError& error) {
    EXPECT_EQ(error.code().value(), EWOULDBLOCK);
    EXPECT_EQ(error.RussianMessage(), "Не удалось записать файл \"" + results.path() +
                                          "\": файл занят другой копией игры.");
  }
  EXPECT_GE(Clock::now() - start, milliseconds(300));
  EXPECT_EQ(CodeOf([&] { results.Clear(); }), EWOULDBLOCK);
  EXPECT_EQ(folder.Read("data/result.21"), before);
  saved.Write(12000, 2);

  // The holder lets go a while after the wait began, whenever the machine gets round to it; the
  // waiter is measured from that moment.
  fs.lock_wait_ms = -1;
  fs.lock_waits.clear();
  constexpr milliseconds kHeld(400);
  std::promise<void> waiting;
  fs.on_lock_wait = [&] { waiting.set_value(); };
  Clock::time_point let_go;
  std::thread holder([&] {
    waiting.get_future().wait_for(std::chrono::seconds(10));  // not for ever, should none begin
    std::this_thread::sleep_for(kHeld);
    let_go = Clock::now();
    ::close(other);
  });
  results.Append("Борис", 9000);
  holder.join();
  fs.on_lock_wait = nullptr;
  ASSERT_EQ(fs.lock_waits.size(), 1u);
  const auto [waited, sleeps, taken] = fs.lock_waits.front();
  const auto after_let_go = std::chrono::duration_cast<milliseconds>(taken - let_go);
  std::cout << "lock held " << kHeld.count() << " ms: taken after " << waited.count() << " ms, "
            << after_let_go.count() << " ms after it was let go, in " << sleeps << " sleeps\n";
  EXPECT_GE(waited, kHeld);
  EXPECT_GE(after_let_go, milliseconds(0));
  EXPECT_LT(after_let_go, milliseconds(1000));  // on as the holder lets go
  EXPECT_LE(sleeps, 3);                         // a poll every 5 ms would sleep 80 times
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
}

// A file system on which, each time a writer has taken a file's lock, the file's name is made a
// link to a new file: the writer must start over each time, and after a few times it gives up
// with a message that says why, having written nothing.
struct SwappingFileSystem : ScriptedFileSystem {
  int swaps = 0;
  int LockWithin(int fd, int milliseconds) override {
    const int result = ScriptedFileSystem::LockWithin(fd, milliseconds);
    const fs_::path lock = fs_::read_symlink("/proc/self/fd/" + std::to_string(fd));
    const std::string lock_name = lock.filename().string();  // ".<name>.lock"
    const fs_::path file = lock.parent_path() / lock_name.substr(1, lock_name.size() - 6);
    const std::string next = "t" + std::to_string(++swaps);
    std::ofstream(lock.parent_path() / next) << "another table";
    fs_::create_symlink(next, lock.parent_path() / "new-link");
    fs_::rename(lock.parent_path() / "new-link", file);
    return result;
  }
};

TEST_F(StoredFileTest, ANameThatKeepsChangingIsRefused) {
  results.Append("Анна", 15200);
  SwappingFileSystem swapping;
  ResultsFile swapped(folder / "data", std::string(kResultsKey), swapping);
  try {
    swapped.Append("Борис", 9000);
    ADD_FAILURE() << "appended";
  } catch (const FileError& error) {
    EXPECT_EQ(error.code(), Refusal::kKeepsChanging);
    EXPECT_EQ(error.RussianMessage(), "Не удалось записать файл \"" + folder / "data/t7" +
                                          "\": другая программа всё время подменяет файл.");
  }
  EXPECT_EQ(swapping.swaps, kMostAttempts);
  for (int n = 1; n <= kMostAttempts; ++n) {
    EXPECT_EQ(folder.Read("data/t" + std::to_string(n)), "another table") << n;
  }
  std::vector<std::string> temporaries;
  for (const std::string& name : Entries("data")) {
    if (name.find("vimbo21-temp") != std::string::npos) temporaries.push_back(name);
  }
  EXPECT_EQ(temporaries, std::vector<std::string>{});
}

// A lock file that is not a plain file of the player's is an error of its own, naming the lock
// file and what it is, and nothing is written; so is one the player cannot open.
TEST_F(StoredFileTest, ALockFileThatIsNotThePlayersIsNamedForWhatItIs) {
  results.Append("Анна", 15200);
  const std::string lock = folder / "data/.result.21.lock";
  const std::string kept = folder.Write("kept.txt", "the player's");
  const std::string before = folder.Read("data/result.21");
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"a link to a file of the player's", [&] { fs_::create_symlink(kept, lock); },
       "это символическая ссылка, а не обычный файл"},
      {"a dangling link", [&] { fs_::create_symlink(folder / "nothing", lock); },
       "это символическая ссылка, а не обычный файл"},
      {"a folder", [&] { fs_::create_directory(lock); }, "это папка, а не файл"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
       "это не обычный файл, а устройство или канал"},
  };
  if (::geteuid() == 0) {
    cases.push_back({"another user's file",
                     [&] {
                       folder.Write("data/.result.21.lock", "");
                       ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
                     },
                     "файл принадлежит другому пользователю"});
  }
  for (const Case& c : cases) {
    fs_::remove_all(lock);
    c.make();
    const std::vector<std::string> entries = Entries("data");
    try {
      results.Append("Борис", 9000);
      ADD_FAILURE() << c.what << ": appended";
    } catch (const FileError& error) {
      EXPECT_EQ(error.operation(), FileError::Operation::kLock) << c.what;
      EXPECT_EQ(error.RussianMessage(),
                "Не удалось заблокировать файл \"" + lock + "\": " + c.reason + ".")
          << c.what;
    }
    EXPECT_THROW(results.Clear(), FileError) << c.what;
    EXPECT_EQ(folder.Read("data/result.21"), before) << c.what;
    EXPECT_EQ(Entries("data"), entries) << c.what;
    EXPECT_EQ(folder.Read("kept.txt"), "the player's") << c.what;
  }

  // The player's own lock file that the player may not open (as root, the player is nobody).
  fs_::remove_all(lock);
  folder.Write("data/.result.21.lock", "");
  ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((folder / "data").c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chown(results.path().c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chown(lock.c_str(), kNobody, kNogroup), 0);
  }
  const int status = InChildAsOtherUser([&] {
    try {
      ResultsFile(folder / "data", std::string(kResultsKey)).Append("Борис", 9000);
    } catch (const FileError& error) {
      return error.RussianMessage() ==
                     "Не удалось заблокировать файл \"" + lock + "\": отказано в доступе."
                 ? 0
                 : 1;
    }
    return 2;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(folder.Read("data/result.21"), before);
}

// Only a missing file is no file: a table that cannot be examined is never taken for an empty
// one, so neither an append nor a clear writes over it, and a read gives the error or the table.
TEST_F(StoredFileTest, AFileThatCannotBeExaminedIsNeverTakenForNone) {
  std::string plain;
  for (int n = 0; n < 100; ++n)
    plain += "Игрок" + std::to_string(n) + "=" + std::to_string(n) + "\r\n";
  WriteTable(plain);
  saved.Write(12000, 2);
  const std::string before = folder.Read("data/result.21");
  for (const char* call : {"fstat", "fstatat"}) {
    fs.fail_call = call;
    fs.fail_errno = EIO;
    EXPECT_EQ(CodeOf([&] { results.Append("Анна", 15200); }), EIO) << call;
    EXPECT_EQ(CodeOf([&] { results.Clear(); }), EIO) << call;
    std::vector<ResultsFile::Row> rows;
    const int read = CodeOf([&] { rows = results.ReadAll(); });
    EXPECT_TRUE(read == EIO || rows.size() == 100u) << call;
    std::optional<SavedGame> game;
    const int load = CodeOf([&] { game = saved.Read(); });
    EXPECT_TRUE(load == EIO || game == (SavedGame{12000, 2})) << call;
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
  const int status = InChildAsOtherUser([&] {
    ResultsFile as_player(folder / "data", std::string(kResultsKey));
    const int append = CodeOf([&] { as_player.Append("Борис", 9000); });
    const int read = CodeOf([&] { as_player.ReadAll(); });
    return append == EACCES && read == EACCES ? 0 : 1;
  });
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
