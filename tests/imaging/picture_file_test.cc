// Decoding picture files into pictures: formats by content, depths and palettes, transparency,
// first frames, and the files that must give an empty picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>

#include "imaging/picture_file.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_folder.h"

namespace imaging {
namespace {

// Encodes in memory, with the format given explicitly, so a test can store the bytes under any
// name or cut them short first. A quality of -1 leaves the choice to Qt's image handler. The check
// on writing is non-fatal: after a failure the helper still returns whatever bytes were produced.
QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  EXPECT_TRUE(writer.write(image)) << format;
  return bytes;
}

// Starts from a new Picture each time and applies no explicit pixel budget. Tests about what a
// second load does to an existing picture call LoadPictureFile directly instead.
Picture Load(const QString& path) {
  Picture bitmap;
  LoadPictureFile(bitmap, path);
  return bitmap;
}

// Colours may differ by a little after lossy coding or blending.
void ExpectNear(QRgb actual, QRgb expected, int tolerance, const char* what) {
  // Each channel is compared on its own and alpha is left out, so a tolerance of 4 allows a
  // difference of 4 in red, green and blue at once.
  EXPECT_NEAR(qRed(actual), qRed(expected), tolerance) << what;
  EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance) << what;
  EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance) << what;
}

// qRgb sets alpha to 255, so an exact comparison of one of these with pixel() also requires the
// pixel to be opaque.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

TEST(LoadPictureFile, AlphaIsBlendedOverAFreshWhiteCanvas) {
  TempFolder temp;
  // One pixel for each kind of alpha: none, partial and full. The half-transparent red over white
  // keeps red at 255, while green and blue become 255 * (255 - 128) / 255 = 127.
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  image.setPixel(1, 0, qRgba(255, 0, 0, 128));
  image.setPixel(2, 0, qRgba(0, 0, 255, 255));

  // The same Picture takes both files, black first and of equal size. A loader that blended over
  // the pixels already there would leave the transparent pixel black.
  Picture bitmap;
  QImage black(3, 1, QImage::Format_RGB32);
  black.fill(kBlack);
  LoadPictureFile(bitmap, Put(temp, "black.png", Encode(black, "png")));
  LoadPictureFile(bitmap, Put(temp, "alpha.png", Encode(image, "png")));

  // The depth stays 32 although the blended image no longer has an alpha channel: it tells what
  // the file stored, not what was left after blending.
  EXPECT_EQ(bitmap.depth(), 32);
  ASSERT_EQ(bitmap.image().size(), QSize(3, 1));
  EXPECT_EQ(bitmap.image().pixel(0, 0), kWhite);  // not the black of the earlier picture
  ExpectNear(bitmap.image().pixel(1, 0), qRgb(255, 127, 127), 1, "half red");
  EXPECT_EQ(bitmap.image().pixel(2, 0), kBlue);
  EXPECT_FALSE(bitmap.image().hasAlphaChannel());
}

TEST(LoadPictureFile, ChoosesTheDepthByTheStoredPixelFormat) {
  TempFolder temp;
  QList<QRgb> sixteen;
  for (int n = 0; n < 16; ++n) sixteen.push_back(qRgb(n * 16, 255 - n * 16, n * 8));
  QImage indexed(4, 2, QImage::Format_Indexed8);
  // Everything is index 1 except the bottom right pixel. The table below compares opposite
  // corners, so rows or columns read in the wrong order would show up as swapped colours.
  indexed.setColorTable({kRed, kGreen, kBlue});
  indexed.fill(1);
  indexed.setPixel(3, 1, 2);
  QImage mono(4, 2, QImage::Format_Mono);
  mono.setColorTable({kBlack, kWhite});
  mono.fill(1);
  mono.setPixel(3, 1, 0);
  QImage grey(4, 2, QImage::Format_Grayscale8);
  grey.fill(100);
  QImage rgb(4, 2, QImage::Format_RGB32);
  rgb.fill(kGreen);
  QImage wide(4, 2, QImage::Format_RGBA64);
  wide.fill(Qt::green);
  QImage rgb888(4, 2, QImage::Format_RGB888);
  rgb888.fill(kGreen);

  struct Case {
    const char* what;
    QByteArray bytes;
    int depth;
    // A grey JPEG counts as a palette picture here, with 256 entries, although the file itself
    // holds no palette.
    int colors;        // palette entries, 0 for none
    QRgb first, last;  // pixels (0, 0) and (3, 1)
  };
  // In the 4-bit BMP the index is x + 4 * y, so the corners use entries 0 and 7. In the 8-bit one
  // x + y is 4 only at (3, 1), which alone gets blue. In 5-6-5, 0x07E0 sets all six green bits and
  // no others, which is full green.
  const Case cases[] = {
      {"PNG, 8-bit palette", Encode(indexed, "png"), 8, 3, kGreen, kBlue},
      {"PNG, 1-bit palette", Encode(mono, "png"), 1, 2, kWhite, kBlack},
      {"BMP, 4 bits", MakeBmp(4, 2, 4, sixteen, [](int x, int y) { return unsigned(x + 4 * y); }),
       4, 16, sixteen[0], sixteen[7]},
      {"BMP, 8 bits",
       MakeBmp(4, 2, 8, {kRed, kGreen, kBlue}, [](int x, int y) { return x + y == 4 ? 2u : 1u; }),
       8, 3, kGreen, kBlue},
      {"GIF", MakeGif(4, 2, {kRed, kGreen, kBlue, kWhite}, {{1, 1, 1, 1, 1, 1, 1, 2}}), 8, 4,
       kGreen, kBlue},
      {"JPEG, grey", Encode(grey, "jpeg", 100), 8, 256, qRgb(100, 100, 100), qRgb(100, 100, 100)},
      {"BMP, 16 bits 5-6-5", MakeBmp(4, 2, 16, {}, [](int, int) { return 0x07E0u; }), 16, 0, kGreen,
       kGreen},
      {"BMP, 24 bits", MakeBmp(4, 2, 24, {}, [](int, int) { return unsigned(kGreen); }), 24, 0,
       kGreen, kGreen},
      {"PNG, 24 bits", Encode(rgb888, "png"), 24, 0, kGreen, kGreen},
      {"PNG, 32 bits", Encode(rgb.convertToFormat(QImage::Format_ARGB32), "png"), 32, 0, kGreen,
       kGreen},
      {"PNG, 64 bits", Encode(wide, "png"), 24, 0, kGreen, kGreen},
      {"JPEG, colour", Encode(rgb, "jpeg", 100), 24, 0, kGreen, kGreen},
  };
  // Every case overwrites one file whose name has no extension, so the format can come only from
  // the bytes. The size check is fatal because the pixel reads after it need a 4 x 2 image.
  for (const Case& c : cases) {
    const Picture bitmap = Load(Put(temp, "picture", c.bytes));
    EXPECT_EQ(bitmap.depth(), c.depth) << c.what;
    EXPECT_EQ(bitmap.image().colorCount(), c.colors) << c.what;
    ASSERT_EQ(bitmap.image().size(), QSize(4, 2)) << c.what;
    ExpectNear(bitmap.image().pixel(0, 0), c.first, 4, c.what);
    ExpectNear(bitmap.image().pixel(3, 1), c.last, 4, c.what);
  }
}

TEST(LoadPictureFile, TransparencyInAPaletteGivesThePaletteColourNearestWhite) {
  TempFolder temp;
  // Neither palette contains white, so the transparent pixel has to take an existing entry. This
  // one is 25, 15 and 5 away from white in its channels, while red is 255 away in two of them.
  const QRgb pale = qRgb(230, 240, 250);
  QImage png(2, 1, QImage::Format_Indexed8);
  png.setColorTable({qRgba(0, 0, 0, 0), kRed, pale, kBlack});
  png.setPixel(0, 0, 0);
  png.setPixel(1, 0, 1);
  const QByteArray gif = MakeGif(2, 1, {kBlack, kRed, pale, kBlue}, {{0, 1}}, 0);
  for (const QByteArray& bytes : {Encode(png, "png"), gif}) {
    const Picture bitmap = Load(Put(temp, "p", bytes));
    EXPECT_EQ(bitmap.depth(), 8);
    EXPECT_EQ(bitmap.image().pixel(0, 0), pale);
    EXPECT_EQ(bitmap.image().pixel(1, 0), kRed);
    // value() returns 0 for an index outside the table, which has alpha 0, so a missing palette
    // fails this check too.
    EXPECT_EQ(qAlpha(bitmap.image().colorTable().value(0)), 255);  // palette alpha dropped
  }
}

TEST(LoadPictureFile, AnimatedGifGivesItsFirstFrame) {
  TempFolder temp;
  // The later frames are solid blue and solid white, so showing the last frame, or drawing one
  // over another, would change the first pixel from red.
  const Picture bitmap =
      Load(Put(temp, "a.gif",
               MakeGif(3, 1, {kRed, kGreen, kBlue, kWhite}, {{0, 1, 2}, {2, 2, 2}, {3, 3, 3}})));
  ASSERT_EQ(bitmap.image().size(), QSize(3, 1));
  EXPECT_EQ(bitmap.image().pixel(0, 0), kRed);
  EXPECT_EQ(bitmap.image().pixel(1, 0), kGreen);
  EXPECT_EQ(bitmap.image().pixel(2, 0), kBlue);
}

TEST(LoadPictureFile, RecognisesTheFormatByContentNotByName) {
  TempFolder temp;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 40));
  const Picture jpeg_as_png = Load(Put(temp, "2.png", Encode(image, "jpeg", 95)));
  EXPECT_EQ(jpeg_as_png.depth(), 24);
  // JPEG coding is lossy, hence the tolerance; the PNG below must come back exactly.
  ExpectNear(jpeg_as_png.image().pixel(4, 4), qRgb(200, 30, 40), 6, "JPEG in .png");
  const Picture png_as_bmp = Load(Put(temp, "2.bmp", Encode(image, "png")));
  EXPECT_EQ(png_as_bmp.image().pixel(4, 4), qRgb(200, 30, 40));
}

TEST(LoadPictureFile, KeepsThePixelSizeAndThePixelsAsStored) {
  TempFolder temp;
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(qRgb(10, 120, 200));
  // The two densities differ threefold, so a loader that scaled by them would change the shape of
  // the picture and fail the size check.
  image.setDotsPerMeterX(11811);                  // 300 dpi
  image.setDotsPerMeterY(3937);                   // 100 dpi
  image.setColorSpace(QColorSpace::ProPhotoRgb);  // an embedded profile, not to be applied
  const Picture bitmap = Load(Put(temp, "hires.png", Encode(image, "png")));
  EXPECT_EQ(bitmap.image().size(), QSize(30, 20));
  EXPECT_EQ(bitmap.image().pixel(5, 5), qRgb(10, 120, 200));
}

TEST(LoadPictureFile, GivesAnEmptyPictureForWhatItCannotOrMustNotDecode) {
  TempFolder temp;
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(kRed);
  const QByteArray png = Encode(image, "png");
  // The length is passed because the header contains zero bytes; without it QByteArray would stop
  // at the first one and keep only three bytes.
  const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(64, '\0');
  const QString good = Put(temp, "good.png", png);

  struct Case {
    const char* what;
    QString path;
  };
  // All the files are made while this array is built, before the first load. Some cases fail on
  // their content, some on their dimensions and some because the path is no regular file.
  const Case cases[] = {
      {"missing", QFile::decodeName((temp / "missing.png").c_str())},
      {"empty", Put(temp, "empty.png", {})},
      {"truncated", Put(temp, "cut.png", png.left(40))},
      {"text", Put(temp, "text.png", "not a picture")},
      {"TIFF", Put(temp, "tiff.png", tiff)},
      {"header asks for 5000 x 5000", Put(temp, "huge.bmp", MakeBmpHeaderOnly(5000, 5000))},
      {"4097 wide", Put(temp, "wide.bmp", MakeBmp(4097, 1, 24, {}, [](int, int) { return 0u; }))},
      {"folder", QFile::decodeName(temp.MakeFolder("folder.png").c_str())},
      {"FIFO", QFile::decodeName(temp.MakeFifo("fifo.png").c_str())},  // must not block
  };
  // A good picture is loaded first each time, so a failed load has to clear the old picture and
  // its sizes, not merely leave the object untouched.
  for (const Case& c : cases) {
    Picture bitmap;
    LoadPictureFile(bitmap, good);
    ASSERT_FALSE(bitmap.empty());
    LoadPictureFile(bitmap, c.path);
    EXPECT_TRUE(bitmap.empty()) << c.what;
    EXPECT_EQ(bitmap.width(), 0) << c.what;
    EXPECT_EQ(bitmap.height(), 0) << c.what;
    EXPECT_EQ(bitmap.depth(), 0) << c.what;
  }
  // The other side of the 4097 case above: a width of 4096 is still accepted.
  const Picture widest =
      Load(Put(temp, "widest.bmp", MakeBmp(4096, 1, 24, {}, [](int, int) { return 0u; })));
  EXPECT_EQ(widest.width(), 4096);
}

TEST(LoadPictureFile, ReloadingLeavesEarlierCopiesAsTheyWere) {
  TempFolder temp;
  // QImage copies share their pixels until one of them is changed. A reload that wrote into the
  // shared pixels would alter the copy taken earlier; the different sizes and colours make that
  // visible.
  QImage red(2, 2, QImage::Format_RGB32), blue(3, 3, QImage::Format_RGB32);
  red.fill(kRed);
  blue.fill(kBlue);
  Picture bitmap;
  LoadPictureFile(bitmap, Put(temp, "red.png", Encode(red, "png")));
  const QImage shown = bitmap.image();  // what a picture element keeps
  LoadPictureFile(bitmap, Put(temp, "blue.png", Encode(blue, "png")));
  EXPECT_EQ(shown.size(), QSize(2, 2));
  EXPECT_EQ(shown.pixel(1, 1), kRed);
  EXPECT_EQ(bitmap.image().pixel(1, 1), kBlue);
}

TEST(PictureFileSize, ReadsTheSizeFromTheHeaderAlone) {
  TempFolder temp;
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(kRed);
  struct Case {
    const char* what;
    QString path;
    QSize size;  // invalid: none
  };
  // Dropping 20 bytes from the PNG removes its 12-byte end chunk and 8 bytes of the chunk before,
  // leaving the header whole. In the second GIF the four bytes at offset 6, the screen's width and
  // height, become 1 x 1, yet the 3 x 2 of the frame is expected. An empty size stands for an
  // invalid QSize, -1 x -1.
  const Case cases[] = {
      {"PNG", Put(temp, "a.png", Encode(image, "png")), {30, 20}},
      {"JPEG", Put(temp, "a.jpg", Encode(image, "jpeg")), {30, 20}},
      {"GIF of 35 bytes", Put(temp, "a.gif", MakeTinyGif(4096, 4096)), {4096, 4096}},
      // Headers with no pixels after them: a size is all that is read.
      {"BMP headers only", Put(temp, "a.bmp", MakeBmpHeaderOnly(5000, 3000)), {5000, 3000}},
      {"PNG cut in its pixels", Put(temp, "cut.png", Encode(image, "png").chopped(20)), {30, 20}},
      {"GIF whose frame is larger than its screen",
       Put(temp, "b.gif",
           MakeGif(3, 2, {kRed, kBlue}, {{0, 1, 0, 1, 0, 1}})
               .replace(6, 4, QByteArray("\x01\0\x01\0", 4))),
       {3, 2}},
      {"TIFF", Put(temp, "a.tif", QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(64, '\0')), {}},
      {"text", Put(temp, "t.png", "not a picture"), {}},
      {"missing", QFile::decodeName((temp / "missing.png").c_str()), {}},
      {"FIFO", QFile::decodeName(temp.MakeFifo("fifo.png").c_str()), {}},
      {"folder", QFile::decodeName(temp.MakeFolder("folder.png").c_str()), {}},
  };
  for (const Case& c : cases) {
    const QSize size = PictureFileSize(c.path);
    EXPECT_EQ(size, c.size) << c.what;
  }
}

TEST(LoadPictureFile, DecodesNothingOverItsPixelBudget) {
  TempFolder temp;
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(kRed);
  const QString png = Put(temp, "a.png", Encode(image, "png"));
  const QString bmp = Put(temp, "a.bmp", MakeBmp(30, 20, 24, {}, [](int, int) { return kRed; }));
  // The picture has 30 * 20 = 600 pixels, so a budget of 600 admits it and 599 does not: the limit
  // is inclusive. It counts pixels, not bytes, and holds for both formats alike.
  for (const QString& path : {png, bmp}) {
    EXPECT_EQ(Picture(Load(path)).width(), 30);
    Picture within;
    LoadPictureFile(within, path, 600);
    EXPECT_EQ(within.width(), 30);
    Picture over;
    LoadPictureFile(over, path, 599);
    EXPECT_TRUE(over.empty());
  }
  // A few bytes that claim 4096 x 4096, within the loader's own bounds but over a budget.
  Picture bomb;
  // 4096 * 4096 is 16,777,216 pixels, sixteen times the budget of 1 << 20, so the claimed size
  // alone is enough to refuse the file.
  LoadPictureFile(bomb, Put(temp, "bomb.gif", MakeTinyGif(4096, 4096)), 1 << 20);
  EXPECT_TRUE(bomb.empty());
}

}  // namespace
}  // namespace imaging
