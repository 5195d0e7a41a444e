// Skin file names and where they are found on this file system.
#include <gtest/gtest.h>

#include "skins/skin_paths.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PictureFileNames, FollowThePictureBankOrder) {
  const std::vector<std::string> names = skins::PictureFileNames("Jpg");
  ASSERT_EQ(names.size(), 38u);
  EXPECT_EQ(names[0], "field.Jpg");
  EXPECT_EQ(names[1], "2.Jpg");
  EXPECT_EQ(names[14], "15.Jpg");
  EXPECT_EQ(names[15], "point_0.Jpg");
  EXPECT_EQ(names[16], "point_2.Jpg");
  EXPECT_EQ(names[35], "point_21.Jpg");
  EXPECT_EQ(names[36], "point_x.Jpg");
  EXPECT_EQ(names[37], "lock.Jpg");
}

TEST(SkinFilePath, SeparatesFoldersByEitherSlash) {
  TempFolder temp;
  temp.Write("a/b/c/2.png", "");
  EXPECT_EQ(skins::SkinFilePath(temp.path(), "a\\b/c", "2.png"), temp / "a/b/c/2.png");
  EXPECT_EQ(skins::SkinFolderPath(temp.path(), "a\\b\\c"), temp / "a/b/c");
}

TEST(SkinFilePath, LooksUpNamesWithoutRegardToCase) {
  TempFolder temp;
  temp.Write("Скины/КЛАССИКА/Point_X.PNG", "");
  EXPECT_EQ(skins::SkinFilePath(temp.path(), "скины\\Классика", "point_x.png"),
            temp / "Скины/КЛАССИКА/Point_X.PNG");
  EXPECT_EQ(skins::SkinFolderPath(temp.path(), "СКИНЫ\\классика"), temp / "Скины/КЛАССИКА");

  // A name that exists as written is taken as written, whatever else matches.
  temp.Write("Скины/КЛАССИКА/point_x.png", "");
  EXPECT_EQ(skins::SkinFilePath(temp.path(), "Скины\\КЛАССИКА", "point_x.png"),
            temp / "Скины/КЛАССИКА/point_x.png");

  // Nothing matches: the path as written.
  EXPECT_EQ(skins::SkinFilePath(temp.path(), "Скины\\Ночь", "lock.png"),
            temp / "Скины/Ночь/lock.png");
}

}  // namespace
