// Loading a whole skin into the picture bank.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "imaging/picture_bank.h"
#include "skins/skin_paths.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_folder.h"

namespace imaging {
namespace {

const QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255);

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

// A skin "skin" of png pictures at their usual sizes, each red.
void MakeRedSkin(const TempFolder& temp) {
  const std::vector<std::string> names = skins::PictureFileNames("png");
  for (std::size_t n = 0; n < names.size(); ++n)
    Put(temp, "skin/" + names[n], Png(UsualSize(n), kRed));
  temp.Write("skin/color.ini", "[COLOR]\nPoint=123\n");
}

TEST(LoadSkinPictures, UsesAGoodDoubleSizePictureOnlyAboveRatioOne) {
  TempFolder temp;
  MakeRedSkin(temp);
  PictureBank plain;
  LoadSkinPictures(plain, temp.path(), {"skin", "png"});

  // Blue double-size companions: exact ones for the background, a card, a mark and the lock,
  // one found in another letter case.
  const std::vector<std::string> names = skins::PictureFileNames("png");
  const std::size_t doubled[] = {0, 5, 20, board::kLockPicture};
  for (std::size_t n : doubled) {
    std::string name = skins::DoubleSizeName(names[n]);
    if (n == 5) name = "6@2X.PNG";
    Put(temp, "skin/" + name, Png(UsualSize(n) * 2, kBlue));
  }

  for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
    PictureBank bank;
    EXPECT_EQ(LoadSkinPictures(bank, temp.path(), {"skin", "png"}, ratio).point, 0x123u);
    for (std::size_t n = 0; n < bank.size(); ++n) {
      const bool used =
          ratio > 1 && std::find(std::begin(doubled), std::end(doubled), n) != std::end(doubled);
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", picture " << n);
      // The logical size, what the board lays out, never changes.
      EXPECT_EQ(QSize(bank[n].width(), bank[n].height()), UsualSize(n));
      EXPECT_EQ(bank[n].depth(), 24);
      if (used) {
        EXPECT_EQ(bank[n].image().devicePixelRatio(), 2.0);
        EXPECT_EQ(bank[n].image().size(), UsualSize(n) * 2);
        EXPECT_EQ(bank[n].image().pixel(0, 0), kBlue);
      } else {
        // The very picture the bank had without any double-size file.
        EXPECT_EQ(bank[n].image(), plain[n].image());
        EXPECT_EQ(bank[n].image().devicePixelRatio(), 1.0);
      }
    }
  }
}

TEST(LoadSkinPictures, FallsBackToThePlainPictureForABadDoubleSizeOne) {
  struct Case {
    const char* what;
    std::function<void(const TempFolder&, const std::string& name)> make;
  };
  const QSize card(71, 96);
  const Case cases[] = {
      {"one pixel too wide",
       [&](const TempFolder& t, const std::string& name) {
         Put(t, name, Png(QSize(143, 192), kBlue));
       }},
      {"the plain size",
       [&](const TempFolder& t, const std::string& name) { Put(t, name, Png(card, kBlue)); }},
      {"three times",
       [&](const TempFolder& t, const std::string& name) { Put(t, name, Png(card * 3, kBlue)); }},
      {"not a picture",
       [](const TempFolder& t, const std::string& name) { t.Write(name, "GIF89a, not really"); }},
      {"cut after its header",
       [&](const TempFolder& t, const std::string& name) {
         Put(t, name, Png(card * 2, kBlue).left(40));
       }},
      {"a folder", [](const TempFolder& t, const std::string& name) { t.MakeFolder(name); }},
      {"a FIFO", [](const TempFolder& t, const std::string& name) { t.MakeFifo(name); }},
      {"a link to /dev/zero",
       [](const TempFolder& t, const std::string& name) {
         std::filesystem::create_symlink("/dev/zero", t / name);
       }},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    MakeRedSkin(temp);
    c.make(temp, "skin/2@2x.png");
    PictureBank bank;
    LoadSkinPictures(bank, temp.path(), {"skin", "png"}, 2.0);
    const Picture& two = bank[board::CardPicture(2)];
    EXPECT_EQ(two.image().size(), card) << c.what;
    EXPECT_EQ(two.image().devicePixelRatio(), 1.0) << c.what;
    EXPECT_EQ(two.image().pixel(0, 0), kRed) << c.what;
  }
}

// The picture of a language, beside the plain one, in place of it in that language alone; its own
// double-size picture on a dense screen; the plain pictures wherever it is missing or unusable.
TEST(LoadSkinPictures, UsesThePictureInThePlayersLanguage) {
  const QRgb kGreen = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0);
  const QSize card(71, 96);
  struct File {
    const char* name;
    QSize size;
    QRgb color;  // 0: bytes that are no picture
  };
  struct Case {
    const char* what;
    std::vector<File> files;
    std::string language;
    double ratio;
    QRgb shown;
    double shown_ratio;
  };
  const File english{"2.en.png", card, kGreen}, plain_double{"2@2x.png", card * 2, kBlue};
  const Case cases[] = {
      {"in English", {english}, "en", 1, kGreen, 1},
      {"another language's", {english}, "de", 1, kRed, 1},
      {"none in the game's own", {english}, "", 1, kRed, 1},
      {"in another letter case", {{"2.EN.PNG", card, kGreen}}, "en", 1, kGreen, 1},
      {"its double size on a dense screen",
       {english, {"2.en@2x.png", card * 2, kYellow}, plain_double},
       "en",
       2,
       kYellow,
       2},
      {"its words before the plain double size", {english, plain_double}, "en", 2, kGreen, 1},
      {"its double size of the wrong size",
       {english, {"2.en@2x.png", card * 3, kYellow}},
       "en",
       2,
       kGreen,
       1},
      {"the region's first",
       {{"2.pt_BR.png", card, kYellow}, {"2.pt.png", card, kGreen}},
       "pt_BR",
       1,
       kYellow,
       1},
      {"the language's for a region without", {{"2.pt.png", card, kGreen}}, "pt_BR", 1, kGreen, 1},
      {"not a picture: the plain ones", {{"2.en.png", card, 0}, plain_double}, "en", 2, kBlue, 2},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    MakeRedSkin(temp);
    for (const File& file : c.files) {
      if (file.color == 0) {
        temp.Write(std::string("skin/") + file.name, "GIF89a, not really");
      } else {
        Put(temp, std::string("skin/") + file.name, Png(file.size, file.color));
      }
    }
    PictureBank bank;
    LoadSkinPictures(bank, temp.path(), {"skin", "png"}, c.ratio, c.language);
    const Picture& two = bank[board::CardPicture(2)];
    EXPECT_EQ(two.image().pixel(0, 0), c.shown) << c.what;
    EXPECT_EQ(two.image().devicePixelRatio(), c.shown_ratio) << c.what;
    EXPECT_EQ(QSize(two.width(), two.height()), card) << c.what;
    EXPECT_EQ(bank[board::CardPicture(3)].image().pixel(0, 0), kRed) << c.what;
  }
}

// Why a companion is not used, as the skin checker tells it a skin maker: one reason for each
// step of the rule, and the sizes that the message about a wrong size shows.
TEST(LoadDoubleSize, SaysWhyACompanionIsNotUsed) {
  using Reason = DoubleSizeRefusal::Reason;
  const QSize card(71, 96);
  const auto plain = [&](const TempFolder& t) { Put(t, "plain.png", Png(card, kRed)); };
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> make;  // plain.png and double.png
    std::optional<Reason> reason;                 // none: the companion is used
    QSize doubled;                                // its size by its header, when that is told
  };
  const Case cases[] = {
      {"exactly twice",
       [&](const TempFolder& t) {
         plain(t);
         Put(t, "double.png", Png(card * 2, kBlue));
       },
       std::nullopt,
       {}},
      {"none", plain, Reason::kAbsent, {}},
      {"a folder",
       [&](const TempFolder& t) {
         plain(t);
         t.MakeFolder("double.png");
       },
       Reason::kNotRegularFile,
       {}},
      {"a link to nothing",
       [&](const TempFolder& t) {
         plain(t);
         std::filesystem::create_symlink(t / "nowhere.png", t / "double.png");
       },
       Reason::kNotRegularFile,
       {}},
      {"no plain picture",
       [&](const TempFolder& t) { Put(t, "double.png", Png(card * 2, kBlue)); },
       Reason::kPlainUnusable,
       {}},
      {"a plain picture over the card's budget",
       [&](const TempFolder& t) {
         Put(t, "plain.png", Png(QSize(147, 214), kRed));
         Put(t, "double.png", Png(QSize(294, 428), kBlue));
       },
       Reason::kPlainUnusable,
       {}},
      {"not a picture",
       [&](const TempFolder& t) {
         plain(t);
         t.Write("double.png", "not a picture at all");
       },
       Reason::kNoSize,
       {}},
      {"one pixel too wide",
       [&](const TempFolder& t) {
         plain(t);
         Put(t, "double.png", Png(QSize(143, 192), kBlue));
       },
       Reason::kWrongSize,
       {143, 192}},
      {"cut after its header",
       [&](const TempFolder& t) {
         plain(t);
         Put(t, "double.png", Png(card * 2, kBlue).left(40));
       },
       Reason::kNotDecoded,
       {142, 192}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    c.make(temp);
    Picture picture;
    const std::optional<DoubleSizeRefusal> refusal =
        LoadDoubleSize(picture, temp / "plain.png", temp / "double.png", board::PictureRole::kCard);
    EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, c.reason);
    if (!refusal) {
      EXPECT_EQ(QSize(picture.width(), picture.height()), card);
      EXPECT_EQ(picture.image().devicePixelRatio(), 2.0);
      EXPECT_EQ(picture.image().pixel(0, 0), kBlue);
    } else if (c.doubled.isValid()) {
      EXPECT_EQ(refusal->plain, card);
      EXPECT_EQ(refusal->doubled, c.doubled);
    }
  }
}

// Each role's budget is four times its box in pixels, for the plain picture and the
// double-size one alike (which may then have four times as many).
TEST(LoadSkinPictures, DecodesOnlyPicturesWithinTheirRolesBudget) {
  struct Case {
    std::size_t picture;
    QSize size;
    bool decoded;
  };
  const Case cases[] = {
      {board::kBackgroundPicture, {972, 700}, true}, {board::kBackgroundPicture, {973, 700}, false},
      {board::CardPicture(2), {146, 214}, true},     {board::CardPicture(2), {146, 215}, false},
      {board::kLockPicture, {292, 107}, true},       {board::kLockPicture, {293, 107}, false},
      {board::MarkPicture(21), {178, 112}, true},    {board::MarkPicture(21), {179, 112}, false},
      {board::MarkPicture(0), {2048, 8}, true},  // any shape, within the pixels
      {board::MarkPicture(0), {4097, 1}, false},
  };
  const std::vector<std::string> names = skins::PictureFileNames("png");
  for (const Case& c : cases) {
    for (bool doubled : {false, true}) {
      TempFolder temp;
      MakeRedSkin(temp);
      Put(temp, "skin/" + names[c.picture], Png(c.size, kRed));
      if (doubled)
        Put(temp, "skin/" + skins::DoubleSizeName(names[c.picture]), Png(c.size * 2, kBlue));
      PictureBank bank;
      LoadSkinPictures(bank, temp.path(), {"skin", "png"}, doubled ? 2.0 : 1.0);
      const Picture& picture = bank[c.picture];
      SCOPED_TRACE(testing::Message() << names[c.picture] << " " << c.size.width() << "x"
                                      << c.size.height() << (doubled ? " with @2x" : ""));
      EXPECT_EQ(picture.empty(), !c.decoded);
      if (!c.decoded) continue;
      EXPECT_EQ(QSize(picture.width(), picture.height()), c.size);
      EXPECT_EQ(picture.image().pixel(0, 0), doubled ? kBlue : kRed);
    }
  }
}

}  // namespace
}  // namespace imaging
