// The game's own skins as the build paints them into the game's folder: a clock that reads over
// the time bar, a double-size twin of every picture, and the pictures with words in English.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/board.h"
#include "skins/colors.h"
#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "skins/file_access.h"
#include "skins/skin_paths.h"

namespace {

const std::string kGameFolder = std::string(VIMBO21_GAME_DIR) + "/";

// Relative luminance of a colour number 0x00BBGGRR, as the WCAG contrast rules define it.
double Luminance(std::uint32_t color) {
  auto linear = [](std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF) +
         0.0722 * linear((color >> 16) & 0xFF);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct DefaultSkin {
  std::string name;
  std::string folder;  // the descriptor's folder line
  std::string ext;
};

std::vector<DefaultSkin> DefaultSkins() {
  std::vector<DefaultSkin> found;
  for (const std::string& path : skins::DiscoverSkins(kGameFolder)) {
    const auto descriptor = skins::ReadDescriptor(path).descriptor;
    if (descriptor) found.push_back({skins::SkinName(path), descriptor->folder, descriptor->ext});
  }
  std::sort(found.begin(), found.end(),
            [](const DefaultSkin& a, const DefaultSkin& b) { return a.name < b.name; });
  return found;
}

std::string PicturePath(const DefaultSkin& skin, const std::string& name) {
  return skins::SkinFilePath(kGameFolder, skin.folder, name);
}

// "7.png" -> "7@2x.png"
std::string DoubleName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "@2x" + name.substr(dot);
}

QImage Load(const std::string& path) {
  QImage image(QString::fromStdString(path));
  return image.convertToFormat(QImage::Format_RGB32);
}

TEST(DefaultSkins, BothAreInTheGameFolder) {
  std::vector<std::string> names;
  for (const DefaultSkin& skin : DefaultSkins()) names.push_back(skin.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Классика", "Полночь"}));
}

// The contrast measure itself, on pairs whose ratios are known, so that a mistake in it (say,
// the channels read in the wrong order) cannot pass the clock test below.
TEST(DefaultSkins, ContrastMeasure) {
  struct Case {
    std::uint32_t a, b;
    double ratio;
  };
  const Case cases[] = {
      {0x00FFFFFF, 0x00000000, 21.0},  // white on black
      {0x00000000, 0x00FFFFFF, 21.0},  // either way round
      {0x00808080, 0x00808080, 1.0},   // a colour on itself
      {0x00777777, 0x00FFFFFF, 4.48},  // the grey that just fails 4.5:1
      {0x000000FF, 0x00000000, 5.25},  // pure red: 0.2126 of white's luminance
      {0x00FF0000, 0x00000000, 2.44},  // pure blue (the high byte of 00BBGGRR): 0.0722
      {0x0000FF00, 0x00FFFFFF, 1.37},  // pure green on white
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " / " << c.b;
  }
}

// The time is drawn over the time bar: part of it over the bar's background, part over its
// filled part, so it must read against both, and the filled part must still stand out.
TEST(DefaultSkins, TimeReadsOverBothPartsOfTheTimeBar) {
  for (const DefaultSkin& skin : DefaultSkins()) {
    SCOPED_TRACE(skin.name);
    const std::string ini = PicturePath(skin, "color.ini");
    ASSERT_TRUE(skins::IsRegularFile(ini)) << ini;
    const skins::SkinColors colors = skins::ReadColors(ini);
    ASSERT_NE(colors, skins::SkinColors()) << "color.ini gives only the defaults";
    EXPECT_GE(Contrast(colors.time, colors.progress_back), 4.5);
    EXPECT_GE(Contrast(colors.time, colors.progress_front), 4.5);
    EXPECT_GE(Contrast(colors.progress_front, colors.progress_back), 1.5);
  }
}

// A mark is painted on the colour of the strip it lies on, so that its rounded corners melt into
// its own board: the corners of every mark, at both sizes, are the board's pixels under them. A
// mark taken from the other skin shows its corners as a frame of the wrong colour.
TEST(DefaultSkins, MarksMeltIntoTheirOwnBoard) {
  const board::Box box = board::ColumnMark(1);
  for (const DefaultSkin& skin : DefaultSkins()) {
    const std::vector<std::string> names = skins::PictureFileNames(skin.ext);
    for (int scale : {1, 2}) {
      auto load = [&](const std::string& name) {
        return Load(PicturePath(skin, scale == 1 ? name : DoubleName(name)));
      };
      const QImage field = load(names[board::kBackgroundPicture]);
      ASSERT_FALSE(field.isNull()) << skin.name;
      for (int n = board::kEmptyMarkPicture; n <= board::kLockedMarkPicture; ++n) {
        SCOPED_TRACE(skin.name + " " + names[std::size_t(n)] + " x" + std::to_string(scale));
        const QImage mark = load(names[std::size_t(n)]);
        ASSERT_FALSE(mark.isNull());
        for (const QPoint corner : {QPoint(0, 0), QPoint(mark.width() - 1, mark.height() - 1)}) {
          EXPECT_EQ(mark.pixel(corner), field.pixel(QPoint(box.left, box.top) * scale + corner))
              << std::hex << mark.pixel(corner);
        }
      }
    }
  }
}

struct Size {
  int width, height;
};

// The size the board gives each picture of the bank.
Size BoardSizeOf(std::size_t picture) {
  if (picture == board::kBackgroundPicture) return {board::kWidth, board::kHeight};
  if (picture <= std::size_t(board::CardPicture(board::kJokerKind)) ||
      picture == board::kLockPicture) {
    return {71, 96};
  }
  return {board::kMarkWidth, board::kMarkHeight};
}

TEST(DefaultSkins, EveryPictureHasATwinOfTwiceItsSize) {
  for (const DefaultSkin& skin : DefaultSkins()) {
    const std::vector<std::string> names = skins::PictureFileNames(skin.ext);
    ASSERT_EQ(names.size(), std::size_t(board::kPictureCount));
    for (std::size_t n = 0; n < names.size(); ++n) {
      SCOPED_TRACE(skin.name + " " + names[n]);
      const QSize plain = QImageReader(QString::fromStdString(PicturePath(skin, names[n]))).size();
      const QSize twin =
          QImageReader(QString::fromStdString(PicturePath(skin, DoubleName(names[n])))).size();
      EXPECT_EQ(plain, QSize(BoardSizeOf(n).width, BoardSizeOf(n).height));
      EXPECT_EQ(twin, plain * 2);
    }
  }
}

// The share of a picture's pixels that differ clearly (by more than a quarter of the range in
// some channel) from its twin brought down to its size. Edges that anti-aliasing and hinting
// draw a little differently at each size stay below that; a shape out of place does not.
double DifferenceFromTwin(const QImage& plain, const QImage& twin) {
  const QImage reduced = twin.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb a = plain.pixel(x, y), b = reduced.pixel(x, y);
      const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
      differing += most > 64;
    }
  }
  return double(differing) / (plain.width() * plain.height());
}

// The twin is the same design drawn at twice the size: brought down to the plain size it all but
// matches the plain picture, closer than a different picture of the same kind does.
TEST(DefaultSkins, EachTwinShowsTheSameDesign) {
  for (const DefaultSkin& skin : DefaultSkins()) {
    const std::vector<std::string> names = skins::PictureFileNames(skin.ext);
    for (std::size_t n = 0; n < names.size(); ++n) {
      SCOPED_TRACE(skin.name + " " + names[n]);
      const QImage plain = Load(PicturePath(skin, names[n]));
      const QImage twin = Load(PicturePath(skin, DoubleName(names[n])));
      ASSERT_FALSE(plain.isNull());
      ASSERT_FALSE(twin.isNull());
      EXPECT_LT(DifferenceFromTwin(plain, twin), 0.06);
    }
    // The measure tells designs apart: a 2 is not a 3, a mark of 2 not that of a locked column.
    for (const auto& [one, other] : {std::pair{"2", "3"}, std::pair{"point_2", "point_x"}}) {
      const QImage plain = Load(PicturePath(skin, std::string(one) + "." + skin.ext));
      const QImage twin = Load(PicturePath(skin, std::string(other) + "@2x." + skin.ext));
      EXPECT_GT(DifferenceFromTwin(plain, twin), 0.06) << skin.name << " " << one << "/" << other;
    }
  }
}

// The plain pictures are the game's own language's and stay exactly what they have always been:
// a digest of every plain picture's bytes (field, 2 .. 15, the marks, lock, at both sizes) of both
// skins, in bank order. A change to the artwork changes it, and then this value with it.
TEST(DefaultSkins, PlainPicturesAreUnchanged) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  for (const DefaultSkin& skin : DefaultSkins()) {
    for (const std::string& name : skins::PictureFileNames(skin.ext)) {
      for (const std::string& file : {name, DoubleName(name)}) {
        QFile picture(QString::fromStdString(PicturePath(skin, file)));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly)) << file;
        digest.addData(QCryptographicHash::hash(picture.readAll(), QCryptographicHash::Sha256));
      }
    }
  }
  EXPECT_EQ(digest.result().toHex().toStdString(),
            "4054c7c3babac7872356d138be0325a350db70ad70c201c05366cb99dd7e498c");
}

// In English, exactly the pictures with words have a picture of their own, of the plain one's
// size and at twice it, and the descriptor names the skin in English.
TEST(DefaultSkins, PicturesWithWordsHaveTheirOwnInEnglish) {
  const std::size_t with_words[] = {0,
                                    board::CardPicture(board::kJackKind),
                                    board::CardPicture(board::kQueenKind),
                                    board::CardPicture(board::kKingKind),
                                    board::CardPicture(board::kAceKind),
                                    board::CardPicture(board::kJokerKind),
                                    36,
                                    board::kLockPicture};
  const std::map<std::string, std::string> english = {{"Классика", "Classic"},
                                                      {"Полночь", "Midnight"}};
  for (const DefaultSkin& skin : DefaultSkins()) {
    const std::vector<std::string> names = skins::PictureFileNames(skin.ext);
    for (std::size_t n = 0; n < names.size(); ++n) {
      SCOPED_TRACE(skin.name + " " + names[n]);
      const std::string companion = skins::LanguageCompanionName(names[n], "en");
      const bool has_words =
          std::find(std::begin(with_words), std::end(with_words), n) != std::end(with_words);
      const QImage plain = Load(PicturePath(skin, names[n]));
      const QImage own = Load(PicturePath(skin, companion));
      const QImage own_twin = Load(PicturePath(skin, DoubleName(companion)));
      EXPECT_EQ(!own.isNull(), has_words);
      EXPECT_EQ(!own_twin.isNull(), has_words);
      if (!has_words) continue;
      EXPECT_EQ(own.size(), plain.size());
      EXPECT_EQ(own_twin.size(), plain.size() * 2);
      EXPECT_NE(own, plain);
      EXPECT_LT(DifferenceFromTwin(own, own_twin), 0.06);
    }
    const auto lines = skins::ReadDescriptorLines(kGameFolder + skin.name + ".skn");
    ASSERT_TRUE(lines);
    const auto names_in_languages = skins::NamesFromLines(lines->lines);
    const std::string* name = skins::NameIn(names_in_languages, "en");
    ASSERT_NE(name, nullptr) << skin.name;
    EXPECT_EQ(*name, english.at(skin.name));
  }
}

}  // namespace
