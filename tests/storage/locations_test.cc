// The folders of the two layouts, and the player's data folder made on the first write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "storage/file_error.h"
#include "storage/keys.h"
#include "storage/locations.h"
#include "storage/results_file.h"
#include "storage/saved_game_file.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

// The first test compares the folders worked out for each layout with a table of expected paths;
// the second lets a real results table and saved game make their missing data folder. The
// environment and the user database are passed in as functions, so the paths do not depend on the
// machine or on who runs the tests. The second test works on disk under a temporary home and sets
// the umask of the whole process, since that decides the modes new folders get.
TEST(LocationsFor, FollowTheLayoutAndTheDesktopsDataHome) {
  struct Case {
    const char* what;
    Layout layout;
    std::string program_folder;
    // A variable left out of the map is unset, which differs from one set to a relative path.
    std::map<std::string, std::string> environment;
    Locations expected;
  };
  // Installed paths are built from the program folder: "/tmp/root/usr/games/" leads to
  // "/tmp/root/usr/share/games/vimbo21/". Skins are looked for in the shared folder first, then in
  // the player's. HOME gives the same result with or without its final slash.
  const Case cases[] = {
      {"portable: all beside the program",
       Layout::kPortable,
       "/opt/vimbo/",
       {{"HOME", "/home/anna"}},
       {{"/opt/vimbo/"}, "/opt/vimbo/", "/opt/vimbo/sounds/", "/opt/vimbo/vimbo21-sound.so"}},
      {"installed, XDG_DATA_HOME set",
       Layout::kInstalled,
       "/usr/games/",
       {{"HOME", "/home/anna"}, {"XDG_DATA_HOME", "/data/anna"}},
       {{"/usr/share/games/vimbo21/", "/data/anna/vimbo21/"},
        "/data/anna/vimbo21/",
        "/usr/share/games/vimbo21/sounds/",
        "/usr/lib/games/vimbo21/vimbo21-sound.so"}},
      {"installed, only HOME",
       Layout::kInstalled,
       "/usr/games/",
       {{"HOME", "/home/anna/"}},
       {{"/usr/share/games/vimbo21/", "/home/anna/.local/share/vimbo21/"},
        "/home/anna/.local/share/vimbo21/",
        "/usr/share/games/vimbo21/sounds/",
        "/usr/lib/games/vimbo21/vimbo21-sound.so"}},
      {"installed, a relative XDG_DATA_HOME is ignored",
       Layout::kInstalled,
       "/usr/games/",
       {{"HOME", "/home/anna"}, {"XDG_DATA_HOME", "data"}},
       {{"/usr/share/games/vimbo21/", "/home/anna/.local/share/vimbo21/"},
        "/home/anna/.local/share/vimbo21/",
        "/usr/share/games/vimbo21/sounds/",
        "/usr/lib/games/vimbo21/vimbo21-sound.so"}},
      {"installed, no HOME: the user database's home",
       Layout::kInstalled,
       "/usr/games/",
       {},
       {{"/usr/share/games/vimbo21/", "/home/db/.local/share/vimbo21/"},
        "/home/db/.local/share/vimbo21/",
        "/usr/share/games/vimbo21/sounds/",
        "/usr/lib/games/vimbo21/vimbo21-sound.so"}},
      {"installed tree unpacked elsewhere",
       Layout::kInstalled,
       "/tmp/root/usr/games/",
       {{"XDG_DATA_HOME", "/x"}},
       {{"/tmp/root/usr/share/games/vimbo21/", "/x/vimbo21/"},
        "/x/vimbo21/",
        "/tmp/root/usr/share/games/vimbo21/sounds/",
        "/tmp/root/usr/lib/games/vimbo21/vimbo21-sound.so"}},
  };
  for (const Case& c : cases) {
    // Answers as getenv does, with null for an unset name. The pointer leads into the case's own
    // map, which outlives the call.
    const auto environment = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    int asked = 0;
    const Locations got = LocationsFor(c.layout, c.program_folder, environment, [&asked] {
      ++asked;
      return std::string("/home/db");
    });
    EXPECT_EQ(got.skin_folders, c.expected.skin_folders) << c.what;
    EXPECT_EQ(got.data_folder, c.expected.data_folder) << c.what;
    EXPECT_EQ(got.sound_folder, c.expected.sound_folder) << c.what;
    EXPECT_EQ(got.sound_module, c.expected.sound_module) << c.what;
    // The user database is asked only when the environment names no home.
    EXPECT_EQ(asked, c.expected.data_folder.starts_with("/home/db/") ? 1 : 0) << c.what;
  }
}

// The data folder of the installed layout does not exist before the first result or save; the
// write makes it, and the folders on its way, private to the player.
TEST(DataFolder, IsMadeOnTheFirstWriteWithMode0700) {
  // Under this mask a folder made with mode 0777 would end up 0755, so finding 0700 below shows
  // that the mode was asked for and did not come from a strict mask.
  const mode_t old_mask = ::umask(022);
  TempFolder home;
  const std::string data = home / ".local/share/vimbo21/";
  ResultsFile results(data, std::string(kResultsKey));
  SavedGameFile saved(data, std::string(kSaveKey));
  EXPECT_EQ(results.ReadAll(), std::vector<ResultsFile::Row>{});
  EXPECT_EQ(saved.Read(), std::nullopt);
  EXPECT_FALSE(home.Exists(".local"));  // reading makes nothing

  results.Append("Анна", 15200);
  for (const char* folder : {".local", ".local/share", ".local/share/vimbo21"}) {
    struct stat info {};
    ASSERT_EQ(::stat((home / folder).c_str(), &info), 0) << folder;
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, which must be
    // clear as well.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
  // The folder exists by now, and the second write must accept it as it is.
  saved.Write(12000, 2);
  EXPECT_EQ(results.ReadAll(), (std::vector<ResultsFile::Row>{{"Анна", "15200"}}));
  EXPECT_EQ(saved.Read(), (SavedGame{12000, 2}));

  // A file where the folder should be: the write fails and says so.
  home.Write("blocked", "");
  // "blocked" is a plain file, so making a folder below it fails with ENOTDIR.
  ResultsFile blocked(home / "blocked/vimbo21", std::string(kResultsKey));
  try {
    blocked.Append("Борис", 9000);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    // The error names the step that failed, making the folder, and not the writing of the table
    // that was asked for.
    EXPECT_EQ(error.operation(), FileError::Operation::kCreateFolder);
    EXPECT_EQ(error.code().value(), ENOTDIR);
  }
  ::umask(old_mask);
}

}  // namespace
}  // namespace storage
