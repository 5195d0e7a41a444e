// Damaged picture files: every prefix of each fixture, and thousands of copies with a few bits
// flipped, decode without a crash to an empty or a partial picture, within the pixel budget and
// quickly. (Under the sanitizer build this also finds reads past the end.)
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QImageWriter>
#include <cstdio>
#include <random>

#include "board/board.h"
#include "imaging/picture_file.h"
#include "tests/support/picture_files.h"

namespace imaging {
namespace {

QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(image);
  return bytes;
}

struct Fixture {
  const char* what;
  QByteArray bytes;
};

std::vector<Fixture> Fixtures() {
  QList<QRgb> sixteen;
  for (int n = 0; n < 16; ++n) sixteen.push_back(qRgb(n * 16, 255 - n * 16, n * 8));
  QImage rgb(16, 12, QImage::Format_ARGB32);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) rgb.setPixel(x, y, qRgba(x * 16, y * 20, 128, 80 + x * 10));
  }
  QImage indexed(16, 12, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgba(0, 0, 0, 0), qRgb(0, 0, 255)});
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) indexed.setPixel(x, y, (x + y) % 3);
  }
  QList<int> frame;
  for (int n = 0; n < 16 * 12; ++n) frame.push_back(n % 4);
  auto pattern = [](int x, int y) { return unsigned((x * 7 + y * 3) % 16); };
  return {
      {"BMP 4 bits", MakeBmp(16, 12, 4, sixteen, pattern)},
      {"BMP 8 bits", MakeBmp(16, 12, 8, sixteen, pattern)},
      {"BMP 16 bits", MakeBmp(16, 12, 16, {}, [](int x, int y) { return unsigned(x * 2000 + y); })},
      {"BMP 24 bits",
       MakeBmp(16, 12, 24, {}, [](int x, int y) { return qRgb(x * 16, y * 20, 7); })},
      {"GIF, two frames, transparency",
       MakeGif(16, 12, {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
               {frame, frame}, 2)},
      {"PNG, palette with alpha", Encode(indexed, "png")},
      {"PNG, ARGB", Encode(rgb, "png")},
      {"JPEG", Encode(rgb.convertToFormat(QImage::Format_RGB32), "jpeg")},
  };
}

double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Decodes bytes within a card's budget; counts the outcome and checks the bounds.
struct Tally {
  int empty = 0;
  int partial = 0;
  double slowest = 0;

  void Decode(const QByteArray& bytes, const std::string& what) {
    constexpr long long kBudget = board::PixelBudget(board::PictureRole::kCard);
    Picture picture;
    // The decoders' complaints about the damage, thousands of them, are not shown.
    const QtMessageHandler shown =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const double start = ThreadCpuSeconds();
    LoadPictureBytes(picture, bytes, kBudget);
    const double spent = ThreadCpuSeconds() - start;
    qInstallMessageHandler(shown);
    slowest = std::max(slowest, spent);
    // A generous bound: these decode in well under a millisecond.
    EXPECT_LT(spent, 1.0) << what;
    if (picture.empty()) {
      ++empty;
      EXPECT_EQ(picture.depth(), 0) << what;
      return;
    }
    ++partial;
    EXPECT_LE(qint64{picture.width()} * picture.height(), kBudget) << what;
    EXPECT_TRUE(picture.depth() == 1 || picture.depth() == 4 || picture.depth() == 8 ||
                picture.depth() == 16 || picture.depth() == 24 || picture.depth() == 32)
        << what;
  }
};

TEST(DamagedPictures, EveryPrefixDecodesToAnEmptyOrPartialPicture) {
  Tally tally;
  int fixtures = 0;
  for (const Fixture& fixture : Fixtures()) {
    Picture whole;
    LoadPictureBytes(whole, fixture.bytes);
    ASSERT_EQ(QSize(whole.width(), whole.height()), QSize(16, 12)) << fixture.what;
    for (qsizetype size = 0; size < fixture.bytes.size(); ++size) {
      tally.Decode(fixture.bytes.left(size),
                   std::string(fixture.what) + ", " + std::to_string(size) + " bytes");
    }
    ++fixtures;
  }
  std::printf("prefixes of %d fixtures: %d empty, %d partial pictures, slowest %.4f s CPU\n",
              fixtures, tally.empty, tally.partial, tally.slowest);
}

TEST(DamagedPictures, BitFlippedCopiesDecodeToAnEmptyOrPartialPicture) {
  const std::vector<Fixture> fixtures = Fixtures();
  std::mt19937 random(21);
  Tally tally;
  constexpr int kCopies = 4000;
  for (int copy = 0; copy < kCopies; ++copy) {
    const Fixture& fixture = fixtures[std::size_t(copy) % fixtures.size()];
    QByteArray bytes = fixture.bytes;
    const int flips = 1 + int(random() % 4);
    std::string what = fixture.what;
    for (int n = 0; n < flips; ++n) {
      // Headers are where damage does the most: half the flips land in the first 64 bytes.
      const qsizetype at = qsizetype(
          random() % (random() % 2 ? std::min<qsizetype>(64, bytes.size()) : bytes.size()));
      const int bit = int(random() % 8);
      bytes[at] = char(bytes[at] ^ (1 << bit));
      what += ", bit " + std::to_string(bit) + " of byte " + std::to_string(at);
    }
    tally.Decode(bytes, what);
  }
  std::printf("%d bit-flipped copies: %d empty, %d partial pictures, slowest %.4f s CPU\n", kCopies,
              tally.empty, tally.partial, tally.slowest);
}

}  // namespace
}  // namespace imaging
