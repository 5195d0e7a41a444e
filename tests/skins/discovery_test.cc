// Discovery of the skins in the program folder.
#include <dirent.h>
#include <gtest/gtest.h>

#include <set>

#include "skins/discovery.h"
#include "tests/support/skin_fixture.h"

namespace {

// The entries of folder in the order the system lists them.
std::vector<std::string> ListingOrder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

TEST(DiscoverSkins, ListsValidDescriptorsInFolderOrder) {
  TempFolder temp;
  MakeSkinFolder(temp, "sk", "png");
  const std::string valid = DescriptorText(">sk", ">png");
  const std::set<std::string> valid_names = {"b.skn", ".hidden.skn", "Upper.SKN", "Ночь.skn",
                                             ".skn"};
  for (const std::string& name : valid_names) temp.Write(name, valid);
  temp.Write("short.skn", ">VIMBO21\r\n>CARDS\r\n");
  temp.Write("x.sknx", valid);
  temp.Write("skin.txt", valid);
  temp.Write("wrong.skn", DescriptorText(">missing", ">png"));
  temp.MakeFolder("folder.skn");
  temp.MakeFifo("fifo.skn");

  std::vector<std::string> expected;
  for (const std::string& name : ListingOrder(temp.path())) {
    if (valid_names.count(name)) expected.push_back(temp / name);
  }
  EXPECT_EQ(skins::DiscoverSkins(temp.path()), expected);
}

TEST(DiscoverSkins, FindsNothingInAMissingOrEmptyFolder) {
  TempFolder temp;
  EXPECT_TRUE(skins::DiscoverSkins(temp.path()).empty());
  EXPECT_TRUE(skins::DiscoverSkins(temp / "missing/").empty());
}

// The installed game's menu: the shared skins, then the player's own; a skin of the player's with
// a shared skin's name replaces it, and each skin's folder line is relative to its own folder.
TEST(DiscoverSkinsIn, ListsEachFolderInTurnAndThePlayersOwnWins) {
  TempFolder shared, player;
  for (const TempFolder* folder : {&shared, &player}) MakeSkinFolder(*folder, "art", "png");
  for (const char* name : {"Классика.skn", "Полночь.skn"}) {
    shared.Write(name, DescriptorText(">art", ">png"));
  }
  player.Write("Полночь.skn", DescriptorText(">art", ">png"));
  player.Write("Мой.skn", DescriptorText(">art", ">png"));
  player.Write("Broken.skn", DescriptorText(">missing", ">png"));

  std::vector<skins::FoundSkin> expected;
  for (const std::string& name : ListingOrder(shared.path())) {
    if (name == "Классика.skn") expected.push_back({"Классика", shared.path(), shared / name});
  }
  for (const std::string& name : ListingOrder(player.path())) {
    if (name == "Полночь.skn" || name == "Мой.skn") {
      expected.push_back({name.substr(0, name.size() - 4), player.path(), player / name});
    }
  }
  EXPECT_EQ(skins::DiscoverSkinsIn({shared.path(), player.path()}), expected);
  // A player's folder that does not exist yet adds nothing.
  EXPECT_EQ(skins::DiscoverSkinsIn({shared.path(), player / "missing/"}).size(), 2u);
}

}  // namespace
