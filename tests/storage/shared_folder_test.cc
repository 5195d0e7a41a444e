// The stored files in a folder another user can write: that user's links are refused and the
// player's own still followed, and while that user swaps names and links as fast as they can,
// the player's private files are never read, changed or shown to them. Run as root, the player
// is root and the other user nobody; as anyone else the tests are skipped, since only root can
// be, or make files of, two users.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "storage/crypto.h"
#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "storage/statistics_file.h"
#include "tests/storage/other_user.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

namespace fs_ = std::filesystem;
using Rows = std::vector<ResultsFile::Row>;

// What identifies a file's content and place: a private file must keep all of it.
struct Snapshot {
  std::string bytes;
  ino_t inode = 0;
  mode_t mode = 0;
  timespec changed{};
  bool operator==(const Snapshot& other) const {
    return bytes == other.bytes && inode == other.inode && mode == other.mode &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

void PrintTo(const Snapshot& snapshot, std::ostream* out) {
  *out << snapshot.bytes.size() << " bytes, inode " << snapshot.inode << ", mode " << std::oct
       << snapshot.mode << std::dec << ", changed at " << snapshot.changed.tv_sec << "."
       << snapshot.changed.tv_nsec;
}

Snapshot SnapshotOf(const TempFolder& folder, const std::string& name) {
  Snapshot snapshot{folder.Read(name)};
  struct stat info {};
  if (::lstat((folder / name).c_str(), &info) == 0) {
    snapshot.inode = info.st_ino;
    snapshot.mode = info.st_mode;
    snapshot.changed = info.st_ctim;
  }
  return snapshot;
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs_::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::error_code ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const FileError& error) {
    return error.code();
  }
  return {};
}

void GiveToNobody(const std::string& path) {
  ASSERT_EQ(::lchown(path.c_str(), kNobody, kNogroup), 0) << path;
}

class SharedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root, to act as two users";
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    folder.MakeFolder("private");
    folder.Write("private/table.dat", CryptBytes("Личное=1\r\n", kResultsKey));
    folder.Write("private/game.dat", CryptBytes("7777777\r\n3\r\n", kSaveKey));
    for (const char* name : {"private/table.dat", "private/game.dat"}) {
      ASSERT_EQ(::chmod((folder / name).c_str(), 0600), 0);
    }
    ASSERT_EQ(::chmod(folder.MakeFolder("shared").c_str(), 0777), 0);
  }

  std::map<std::string, Snapshot> PrivateFiles() {
    return {{"table", SnapshotOf(folder, "private/table.dat")},
            {"game", SnapshotOf(folder, "private/game.dat")}};
  }

  TempFolder folder;
  const std::string shared = folder / "shared";
};

// Links another user put in the shared folder, to the file itself or on the way to its folder,
// are refused for every operation with a message that says why, and nothing is written
// anywhere. The player's own links, and those of a folder's owner in that folder, still lead
// where they point.
TEST_F(SharedFolderTest, LinksOfOthersAreRefusedAndThePlayersOwnFollowed) {
  const std::string table = folder / "private/table.dat";
  const std::string game = folder / "private/game.dat";
  const auto before = PrivateFiles();
  const std::string refusal =
      "символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки";

  fs_::create_symlink(table, shared + "/result.21");
  fs_::create_symlink(game, shared + "/save.21");
  fs_::create_symlink(folder / "private", shared + "/via");
  for (const char* link : {"/result.21", "/save.21", "/via"}) GiveToNobody(shared + link);
  const std::vector<std::string> entries = Entries(shared);
  const std::vector<std::string> private_entries = Entries(folder / "private");

  for (const std::string& data : {shared, shared + "/via"}) {
    ResultsFile results(data, std::string(kResultsKey));
    SavedGameFile saved(data, std::string(kSaveKey));
    const std::string link = data == shared ? shared + "/result.21" : shared + "/via";
    try {
      results.Append("Борис", 9000);
      ADD_FAILURE() << data << ": appended through another user's link";
    } catch (const FileError& error) {
      EXPECT_EQ(error.code(), Refusal::kForeignLink) << data;
      EXPECT_EQ(error.RussianMessage(),
                "Не удалось записать файл \"" + link + "\": " + refusal + ".");
    }
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"clear", [&] { results.Clear(); }},  {"read", [&] { results.ReadAll(); }},
        {"save", [&] { saved.Write(1, 2); }}, {"load", [&] { saved.Read(); }},
        {"remove", [&] { saved.Remove(); }},
    };
    for (const auto& [name, operation] : operations) {
      EXPECT_EQ(ErrorOf(operation), Refusal::kForeignLink) << data << ", " << name;
    }
  }
  CryptFile(shared + "/result.21", KeyFromText(kResultsKey));  // silent, as for no access
  EXPECT_EQ(Entries(shared), entries);
  EXPECT_EQ(Entries(folder / "private"), private_entries);
  EXPECT_EQ(PrivateFiles(), before);

  // The player's own links: a table kept elsewhere, changed there, the link staying a link.
  folder.MakeFolder("mine");
  folder.Write("mine/table.dat", CryptBytes("Анна=15200\r\n", kResultsKey));
  fs_::remove(shared + "/result.21");
  fs_::create_symlink("../mine/table.dat", shared + "/result.21");
  ResultsFile results(shared, std::string(kResultsKey));
  results.Append("Борис", 9000);
  EXPECT_EQ(results.ReadAll(), (Rows{{"Анна", "15200"}, {"Борис", "9000"}}));
  EXPECT_TRUE(fs_::is_symlink(shared + "/result.21"));
  EXPECT_EQ(CryptBytes(folder.Read("mine/table.dat"), kResultsKey), "Анна=15200\r\nБорис=9000\r\n");

  // A link of the folder's owner in that owner's folder is theirs to make, as the kernel holds.
  const std::string theirs = folder.MakeFolder("theirs");
  fs_::create_symlink("table.dat", theirs + "/result.21");
  GiveToNobody(theirs);
  GiveToNobody(theirs + "/result.21");
  ResultsFile(theirs, std::string(kResultsKey)).Append("Вера", 100);
  EXPECT_EQ(CryptBytes(folder.Read("theirs/table.dat"), kResultsKey), "Вера=100\r\n");
  EXPECT_EQ(PrivateFiles(), before);
}

// Another user's link at the statistics file's name is refused like any other, and never taken for
// an unreadable file to be kept aside: neither the link nor what it leads to is moved or written.
TEST_F(SharedFolderTest, TheStatisticsRefuseOthersLinksRatherThanKeepThemAside) {
  const auto before = PrivateFiles();
  fs_::create_symlink(folder / "private/table.dat", shared + "/statistics.21");
  GiveToNobody(shared + "/statistics.21");
  const std::vector<std::string> entries = Entries(shared);
  StatisticsFile statistics(shared);
  const GameRecord game{.total = 50, .level_points = {0, 50}, .cards = 1};
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"read", [&] { statistics.Read(); }},
      {"add", [&] { statistics.Add(game, 1); }},
      {"reset", [&] { statistics.Reset(180); }},
  };
  for (const auto& [name, operation] : operations) {
    EXPECT_EQ(ErrorOf(operation), Refusal::kForeignLink) << name;
  }
  EXPECT_EQ(Entries(shared), entries);
  EXPECT_EQ(PrivateFiles(), before);
}

// In a group's game folder owned by another user, that owner's link at the statistics' name to
// one of the player's private files: opening the statistics or ending a game keeps the link itself
// aside in the game's folder; the private file keeps its name, content and inode, and nothing
// (lock, temporary file) is made beside it.
TEST_F(SharedFolderTest, AFolderOwnersLinkIsKeptAsideAndThePlayersFileLeftAlone) {
  const std::string group = folder.MakeFolder("group");
  fs_::create_symlink(folder / "private/table.dat", group + "/statistics.21");
  GiveToNobody(group + "/statistics.21");
  GiveToNobody(group);
  ASSERT_EQ(::chmod(group.c_str(), 0777), 0);
  const auto before = PrivateFiles();
  const std::vector<std::string> private_entries = Entries(folder / "private");
  StatisticsFile statistics(group);
  const StatisticsFile::Outcome read = statistics.Read();
  EXPECT_EQ(read.set_aside_as, group + "/statistics.21.damaged");
  EXPECT_TRUE(fs_::is_symlink(group + "/statistics.21.damaged"));
  statistics.Told(read);
  const GameRecord game{.total = 50, .level_points = {0, 50}, .cards = 1};
  EXPECT_EQ(statistics.Add(game, 1).set_aside_as, std::nullopt);
  EXPECT_EQ(statistics.Read().statistics.Of(180).games, 1);
  EXPECT_TRUE(fs_::is_regular_file(fs_::symlink_status(group + "/statistics.21")));
  EXPECT_EQ(Entries(folder / "private"), private_entries);
  EXPECT_EQ(PrivateFiles(), before);
}

// Shared between the two processes of the race: what the other user managed to see.
struct Sightings {
  long swaps = 0;       // renames and exchanges that succeeded
  long reads = 0;       // files of the shared folder opened and read
  long hard_links = 0;  // hard links to the private files that were made
  long leaks = 0;       // files read that held the player's data: must stay 0
  char first_leak[200] = {};
};

// For a fixed time, another user swaps the stored files' names with links to the player's
// private files and with files of their own (renameat2 RENAME_EXCHANGE), plants such links where
// a name is missing, and reads every file of the folder they can open, while the player appends,
// reads, saves, loads, clears and removes there. The player's private files are never changed
// and never read into the table or the game, and nothing the player writes is readable by the
// other user: with a umask of 077 every file of the player's keeps mode 0600.
TEST_F(SharedFolderTest, AnotherUserSwappingNamesAndLinksNeverReachesThePlayersFiles) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kRace = std::chrono::seconds(3);
  const mode_t old_mask = ::umask(077);
  ResultsFile results(shared, std::string(kResultsKey));
  SavedGameFile saved(shared, std::string(kSaveKey));
  results.Append("Тайна", 1);
  saved.Write(424242, 2);
  const auto before = PrivateFiles();

  auto* seen = static_cast<Sightings*>(::mmap(nullptr, sizeof(Sightings), PROT_READ | PROT_WRITE,
                                              MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(seen, MAP_FAILED);
  new (seen) Sightings{};
  const std::string table = folder / "private/table.dat";
  const std::string game = folder / "private/game.dat";
  const std::string theirs = CryptBytes("Чужое=5\r\n", kResultsKey);

  std::fflush(nullptr);
  const pid_t other = ::fork();
  if (other == 0) {
    const int status = [&] {
      try {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) {
          return 9;
        }
        const int dir = ::open(shared.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return 8;
        auto plant_link = [&](const char* name, const std::string& to) {
          // The player's own steps race with these: a name already taken is no failure.
          [[maybe_unused]] const int planted = ::symlinkat(to.c_str(), dir, name);
        };
        auto plant_file = [&](const char* name) {
          const int fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
          if (fd < 0) return;
          ::fchmod(fd, 0666);
          [[maybe_unused]] const ssize_t put = ::write(fd, theirs.data(), theirs.size());
          ::close(fd);
        };
        auto look = [&](const std::string& name) {
          const int fd =
              ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
          if (fd < 0) return;
          struct stat info {};
          std::string bytes;
          if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            char buffer[4096];
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
              bytes.append(buffer, static_cast<std::size_t>(got));
            }
            ++seen->reads;
          }
          ::close(fd);
          const std::string as_table = CryptBytes(bytes, kResultsKey);
          const std::string as_game = CryptBytes(bytes, kSaveKey);
          const char* what = info.st_uid == 0 ? "a file of the player's"
                             : as_table.find("Личное") != std::string::npos ? "the private table"
                             : as_table.find("Тайна") != std::string::npos  ? "the player's table"
                             : as_game.find("7777777") != std::string::npos ? "the private game"
                             : as_game.find("424242") != std::string::npos  ? "the player's game"
                                                                            : nullptr;
          if (what != nullptr && S_ISREG(info.st_mode) && seen->leaks++ == 0) {
            std::snprintf(seen->first_leak, sizeof seen->first_leak, "%s in %s", what,
                          name.c_str());
          }
        };
        const char* names[] = {"result.21", "save.21"};
        const std::string* targets[] = {&table, &game};
        bool linked[2] = {}, owned[2] = {};  // what of ours is in the name's place
        unsigned step = 0;
        const Clock::time_point end = Clock::now() + kRace;
        while (Clock::now() < end) {
          ++step;
          const int which = static_cast<int>(step % 2);
          const char* name = names[which];
          const std::string link = std::string("link") + name;
          const std::string mine = std::string("mine") + name;
          auto exchange = [&](const std::string& with) {
            const bool done = ::renameat2(dir, name, dir, with.c_str(), RENAME_EXCHANGE) == 0;
            seen->swaps += done;
            return done;
          };
          auto relink = [&] {
            ::unlinkat(dir, link.c_str(), 0);
            plant_link(link.c_str(), *targets[which]);
          };
          look(name);
          if (linked[which] || owned[which]) {  // what was there goes back
            exchange(linked[which] ? link : mine);
            linked[which] = owned[which] = false;
            continue;
          }
          switch (step / 2 % 4) {
            case 0:  // a link to the private file in the name's place for a while
              relink();
              linked[which] = exchange(link);
              break;
            case 1:  // the same, and back at once
              relink();
              if (exchange(link)) exchange(link);
              break;
            case 2:  // a file of their own in its place for a while
              ::unlinkat(dir, mine.c_str(), 0);
              plant_file(mine.c_str());
              owned[which] = exchange(mine);
              break;
            case 3:  // a link where the name is missing; a hard link to the private file, which
                     // the kernel should not allow; and a look at everything there
              relink();
              seen->swaps += ::renameat2(dir, link.c_str(), dir, name, RENAME_NOREPLACE) == 0;
              if (::linkat(AT_FDCWD, targets[which]->c_str(), dir, "hard", 0) == 0) {
                ++seen->hard_links;
                ::unlinkat(dir, "hard", 0);
              }
              for (const auto& entry : fs_::directory_iterator(shared)) {
                look(entry.path().filename().string());
              }
              break;
          }
        }
        return 0;
      } catch (const std::exception& error) {
        std::fprintf(stderr, "the other user: %s\n", error.what());
        return 7;
      }
    }();
    ::_exit(status);
  }

  std::map<std::string, int> outcomes;
  long written = 0;
  std::string broken;
  auto check = [&](const char* when) {
    if (!broken.empty()) return;
    if (PrivateFiles() != before) broken = std::string("a private file changed after ") + when;
    for (const auto& entry : fs_::directory_iterator(shared)) {
      struct stat info {};
      if (::lstat(entry.path().c_str(), &info) == 0 && info.st_uid == 0 && !S_ISLNK(info.st_mode) &&
          (info.st_mode & 077) != 0) {
        broken = entry.path().string() + " of the player's is open to others after " + when;
      }
    }
  };
  const Clock::time_point end = Clock::now() + kRace;
  for (int round = 0; Clock::now() < end; ++round) {
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"append", [&] { results.Append("Игрок", round); }},
        {"read",
         [&] {
           for (const auto& row : results.ReadAll()) {
             if (row.name == "Личное") broken = "the private table read as the results";
           }
         }},
        {"save", [&] { saved.Write(round, 3); }},
        {"load",
         [&] {
           if (saved.Read() == SavedGame{7777777, 3}) broken = "the private game loaded";
         }},
        {"clear", [&] { results.Clear(); }},
        {"remove", [&] { saved.Remove(); }},
    };
    for (const auto& [name, operation] : operations) {
      if ((name == std::string("clear") || name == std::string("remove")) && round % 8 != 7) {
        continue;
      }
      const std::error_code error = ErrorOf(operation);
      std::string outcome = name;
      if (!error) {
        outcome += ": done";
        written += name != std::string("read") && name != std::string("load");
      } else {
        outcome += ": " + error.message();
      }
      ++outcomes[outcome];
      check(name);
    }
  }
  int status = 0;
  ::waitpid(other, &status, 0);
  check("the race");
  ::umask(old_mask);

  std::cout << "shared folder, " << kRace.count() << " s race; the player:";
  for (const auto& [outcome, count] : outcomes) std::cout << "\n  " << outcome << " × " << count;
  std::cout << "\nthe other user: " << seen->swaps << " swaps, " << seen->reads
            << " files read, hard links to private files: " << seen->hard_links
            << ", the player's data seen: " << seen->leaks << "\n";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(broken, "");
  EXPECT_EQ(seen->leaks, 0) << seen->first_leak;
  EXPECT_EQ(PrivateFiles(), before);
  // The race was run: both sides got things done.
  EXPECT_GT(written, 0);
  EXPECT_GT(seen->swaps, 0);
  EXPECT_GT(seen->reads, 0);
  ::munmap(seen, sizeof(Sightings));
}

}  // namespace
}  // namespace storage
