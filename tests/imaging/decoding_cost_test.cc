// Pictures whose few pixels fit their budget but whose data would keep the decoder busy for
// seconds or minutes (compression bombs): refused before decoding, quickly. Honest pictures of
// every kind, at the largest sizes the budgets allow, still load.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QThreadPool>
#include <chrono>
#include <cstdio>

#include "board/board.h"
#include "imaging/decoding_cost.h"
#include "imaging/picture_bank.h"
#include "imaging/picture_file.h"
#include "skins/skin_paths.h"
#include "tests/support/child_usage.h"
#include "tests/support/picture_files.h"
#include "tests/support/skin_fixture.h"

namespace imaging {
namespace {

using board::PictureRole;

// The slowest a refusal may be, for one picture. Refusing one of the bombs below is a single walk
// through its file, hundredths of a second; decoding it takes seconds. The bound sits between the
// two, with room for the sanitizer build and a busy machine.
constexpr double kMaxCpuSeconds = 0.25;

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), std::size_t(bytes.size())};
}

ChildUsage InChild(const std::function<int()>& work) {
  QThreadPool::globalInstance()->waitForDone();
  return RunInChild(work, std::chrono::seconds(60));
}

struct Bomb {
  const char* what;
  QByteArray bytes;
  long long max_pixels;
  CostFault fault;
};

TEST(DecodingCost, BombsWithinTheirBudgetsAreRefusedBeforeDecoding) {
  const long long background = board::PixelBudget(PictureRole::kBackground);
  const long long card = board::PixelBudget(PictureRole::kCard);
  const long long field_2x = board::DoubleSizePixelBudget(PictureRole::kBackground);
  auto fill = [](long long pixels) { return board::FileByteBudget(pixels) - 1024; };
  const Bomb bombs[] = {
      {"GIF, LZW codes of thousands of pixels each", MakeGifBomb(146, 214, fill(card)), card,
       CostFault::kGifTooManyPixels},
      {"PNG, a zlib stream going on after the rows", MakePngRowsBomb(972, 700, fill(background)),
       background, CostFault::kPngRowsTooLong},
      {"PNG, compressed comments of megabytes", MakePngTextBomb(146, 214, fill(card)), card,
       CostFault::kPngMetadataTooLong},
      {"JPEG, progressive with 200,000 scans", MakeJpegScansBomb(972, 700, fill(background)),
       background, CostFault::kJpegTooManyScans},
      {"JPEG, 47,000 comments", MakeJpegCommentsBomb(146, 214, fill(card)), card,
       CostFault::kJpegTooManyMarkers},
      {"BMP, RLE runs past the rows", MakeBmpRunsBomb(972, 700, fill(background)), background,
       CostFault::kBmpRunsOutside},
      {"field@2x.png, a zlib stream going on after the rows",
       MakePngRowsBomb(1944, 1400, fill(field_2x)), field_2x, CostFault::kPngRowsTooLong},
  };
  for (const Bomb& bomb : bombs) {
    // Within both budgets: only the cost of its data is wrong.
    ASSERT_LE(bomb.bytes.size(), board::FileByteBudget(bomb.max_pixels)) << bomb.what;
    const CostReport report = CheckDecodingCost(View(bomb.bytes));
    EXPECT_EQ(report.fault, bomb.fault) << bomb.what;

    const ChildUsage usage = InChild([&] {
      Picture picture;
      LoadPictureBytes(picture, bomb.bytes, bomb.max_pixels);
      return picture.empty() ? 0 : 1;
    });
    std::printf("%s: %lld bytes, refused (found %lld, allowed %lld) in %.3f s CPU\n", bomb.what,
                qint64(bomb.bytes.size()), report.found, report.allowed, usage.cpu_seconds);
    ASSERT_TRUE(usage.finished) << bomb.what << " was decoded";
    EXPECT_EQ(usage.exit_code, 0) << bomb.what;
    EXPECT_LT(usage.cpu_seconds, kMaxCpuSeconds) << bomb.what;
  }
}

TEST(DecodingCost, SmallFilesRefusedForEachOtherRule) {
  // Data a decoder would read on after the end code, or more of it than pixels could need.
  QByteArray after_end = MakeGif(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {{0, 1, 1, 0}});
  const QByteArray filler = char(255) + QByteArray(255, '\0');
  after_end.insert(after_end.size() - 2, filler + filler);
  QByteArray clears = MakeTinyGif(2, 2);
  clears.remove(29, 5);  // the LZW data: code size 2, then 1,275 bytes of 3-bit clear codes
  QByteArray clear_codes(1, '\x02');
  for (int block = 0; block < 5; ++block) {
    clear_codes.append(char(255));
    for (int n = 0; n < 85; ++n) clear_codes.append("\x24\x49\x92", 3);
  }
  clears.insert(29, clear_codes + '\0');
  QByteArray wide_codes = MakeTinyGif(1, 1);
  wide_codes[29] = 12;  // the LZW code size
  // A PNG of 2,000 empty chunks in 25 KB.
  QByteArray chunks = Png(QSize(4, 4), qRgb(0, 0, 0));
  const QByteArray empty_chunk("\0\0\0\0abCd\x78\x06\xe9\xb3", 12);
  for (int n = 0; n < 2000; ++n) chunks.insert(33, empty_chunk);
  // A comment chunk that claims 1.8 GB at the end of a small file.
  QByteArray claims = Png(QSize(4, 4), qRgb(0, 0, 0));
  claims.insert(33, QByteArray("\x6d\x6d\x6d\x69tEXtComment", 15));
  // 50 scans of all 63 AC coefficients: fewer scans than the limit, but 50 passes.
  const QByteArray passes = MakeJpegScansBomb(16, 16, 900);

  const std::pair<QByteArray, CostFault> cases[] = {
      {after_end, CostFault::kGifDataTooLong},  {clears, CostFault::kGifDataTooLong},
      {wide_codes, CostFault::kGifBadCodeSize}, {chunks, CostFault::kPngTooManyChunks},
      {claims, CostFault::kPngChunkPastEnd},    {passes, CostFault::kJpegScansTooCostly},
  };
  for (const auto& [bytes, fault] : cases) {
    EXPECT_EQ(CheckDecodingCost(View(bytes)).fault, fault) << int(fault);
    Picture picture;
    LoadPictureBytes(picture, bytes);
    EXPECT_TRUE(picture.empty()) << int(fault);
  }
}

TEST(DecodingCost, ABombInALaterFrameIsNeverDecoded) {
  // Only the first frame is decoded: a GIF whose second frame is a bomb loads, quickly.
  const QByteArray first =
      MakeGif(146, 214, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {QList<int>(146 * 214, 1)});
  const QByteArray bomb = MakeGifBomb(146, 214, 100000);
  const qsizetype frame = 13 + 12;  // past the bomb's header and its four-colour table
  const QByteArray both = first.chopped(1) + bomb.mid(frame);
  EXPECT_TRUE(CheckDecodingCost(View(both)).ok());
  const ChildUsage usage = InChild([&] {
    Picture picture;
    LoadPictureBytes(picture, both, board::PixelBudget(PictureRole::kCard));
    return !picture.empty() && picture.image().pixel(5, 5) == qRgb(255, 255, 255) ? 0 : 1;
  });
  EXPECT_EQ(usage.exit_code, 0);
  EXPECT_LT(usage.cpu_seconds, kMaxCpuSeconds);
}

TEST(DecodingCost, ADoubleSizeBombFallsBackToThePlainPicture) {
  TempFolder temp;
  const std::vector<std::string> names = skins::PictureFileNames("png");
  Put(temp, "bombs/" + names[0], Png(QSize(486, 350), qRgb(0, 128, 0)));
  const QByteArray bomb = MakePngRowsBomb(
      972, 700,
      board::FileByteBudget(board::DoubleSizePixelBudget(PictureRole::kBackground)) - 1024);
  Put(temp, "bombs/" + skins::DoubleSizeName(names[0]), bomb);
  const ChildUsage usage = InChild([&] {
    PictureBank bank;
    LoadSkinPictures(bank, temp.path(), {"bombs", "png"}, 2.0);
    return bank[0].width() == 486 && bank[0].image().devicePixelRatio() == 1.0 ? 0 : 1;
  });
  std::printf("field@2x.png bomb of %lld bytes at ratio 2: %.3f s CPU\n", qint64(bomb.size()),
              usage.cpu_seconds);
  EXPECT_EQ(usage.exit_code, 0);
  EXPECT_LT(usage.cpu_seconds, kMaxCpuSeconds);
}

QByteArray Encode(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.setQuality(95);
  EXPECT_TRUE(writer.write(image)) << format;
  return bytes;
}

TEST(DecodingCost, HonestPicturesUpToTheirBudgetsStillLoad) {
  // Noise compresses worst: these are as large as honest files of their size get.
  const QSize field(1944, 1400), card(146, 214);
  std::srand(21);
  QImage noise(field, QImage::Format_RGB32);
  for (int y = 0; y < field.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
    for (int x = 0; x < field.width(); ++x) line[x] = qRgb(std::rand(), std::rand(), std::rand());
  }
  QImage indexed(card, QImage::Format_Indexed8);
  QList<QRgb> palette;
  for (int n = 0; n < 256; ++n) palette.push_back(qRgb(n, 255 - n, (n * 7) & 0xFF));
  indexed.setColorTable(palette);
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) indexed.setPixel(x, y, uint(std::rand() % 256));
  }
  QImage stripes(card, QImage::Format_Indexed8);
  stripes.setColorTable(palette);
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) stripes.setPixel(x, y, uint((x / 9 + y / 5) % 7));
  }
  const QImage small_noise = noise.copy(QRect(QPoint(0, 0), card));
  QByteArray stray = Encode(small_noise, "jpeg");  // which the decoder skips
  stray.insert(4 + (uchar(stray[4]) << 8 | uchar(stray[5])), QByteArray(3, '\0'));
  const long long field_2x = board::DoubleSizePixelBudget(PictureRole::kBackground);
  const long long card_2x = board::DoubleSizePixelBudget(PictureRole::kCard);
  struct Case {
    const char* what;
    QByteArray bytes;
    long long max_pixels;
    QImage expected;  // compared pixel by pixel; null for lossy coding
    QSize size;
  };
  const Case cases[] = {
      {"24-bit BMP, the whole field@2x budget",
       Encode(noise.convertToFormat(QImage::Format_RGB888), "bmp"), field_2x, noise, field},
      {"PNG of noise, field@2x", Encode(noise, "png"), field_2x, noise, field},
      {"PNG, interlaced", MakeInterlacedPng(small_noise), card_2x, small_noise, card},
      {"JPEG, progressive (10 scans)", Encode(noise, "jpeg", true), field_2x, {}, field},
      {"JPEG, grey, progressive (6 scans)",
       Encode(small_noise.convertToFormat(QImage::Format_Grayscale8), "jpeg", true),
       card_2x,
       {},
       card},
      {"JPEG, baseline", Encode(small_noise, "jpeg"), card_2x, {}, card},
      {"JPEG, stray bytes after its first segment", stray, card_2x, {}, card},
      {"GIF, 256 colours of noise, LZW tables filled and cleared",
       MakeCompressedGif(indexed, false), card_2x, indexed, card},
      {"GIF, interlaced", MakeCompressedGif(stripes, true), card_2x, stripes, card},
      {"GIF, uncompressed codes",
       MakeGif(146, 214, palette, {QList<int>(146 * 214, 7)}),
       card_2x,
       {},
       card},
      {"BMP, RLE8",
       MakeRleBmp(146, 214, palette, [](int x, int y) { return unsigned(x / 9 + y % 3); }),
       card_2x,
       {},
       card},
  };
  for (const Case& c : cases) {
    EXPECT_LE(c.bytes.size(), board::FileByteBudget(c.max_pixels)) << c.what;
    const CostReport report = CheckDecodingCost(View(c.bytes));
    EXPECT_TRUE(report.ok()) << c.what << ": fault " << int(report.fault) << ", found "
                             << report.found << ", allowed " << report.allowed;
    Picture picture;
    LoadPictureBytes(picture, c.bytes, c.max_pixels);
    ASSERT_EQ(picture.image().size(), c.size) << c.what;
    if (c.expected.isNull()) continue;
    const QImage expected = c.expected.convertToFormat(QImage::Format_RGB32);
    const QImage actual = picture.image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(actual, expected) << c.what;
  }
}

}  // namespace
}  // namespace imaging
