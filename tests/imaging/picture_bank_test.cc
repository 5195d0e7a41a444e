// Loading a whole skin into the picture bank.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "imaging/picture_bank.h"
#include "skins/skin_paths.h"
#include "tests/support/temp_folder.h"

namespace imaging {
namespace {

TEST(LoadSkinPictures, FillsTheBankInOrderAndReadsTheColours) {
  TempFolder temp;
  const std::vector<std::string> names = skins::PictureFileNames("PNG");
  // Picture n is n + 1 pixels wide, so each entry shows which file it came from; the files are
  // written in lower case, as a skin made on a case-insensitive system may have them.
  for (std::size_t n = 1; n < names.size(); ++n) {
    QImage image(int(n) + 1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    std::string name = names[n];
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    temp.Write("skin/" + name, std::string_view(bytes.constData(), std::size_t(bytes.size())));
  }
  temp.Write("skin/COLOR.INI", "[Color]\nTime=FF\n");

  PictureBank bank;
  const skins::SkinColors colors = LoadSkinPictures(bank, temp.path(), {"Skin", "PNG"});
  EXPECT_TRUE(bank[0].empty());  // no field picture
  for (std::size_t n = 1; n < bank.size(); ++n) EXPECT_EQ(bank[n].width(), int(n) + 1) << n;
  EXPECT_EQ(colors.time, 0xFFu);
  EXPECT_EQ(colors.point, skins::SkinColors{}.point);

  // A skin whose folder has gone: every entry empty, every colour its default.
  LoadSkinPictures(bank, temp.path(), {"gone", "png"});
  for (const Picture& picture : bank) EXPECT_TRUE(picture.empty());
}

}  // namespace
}  // namespace imaging
