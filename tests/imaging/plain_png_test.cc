// Plain PNG pictures decoded in one pass: the same pixels as Qt's decoder gives, every other kind
// left to the general path, and image data that goes on past the rows refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImageReader>
#include <random>

#include "imaging/plain_png.h"
#include "tests/support/picture_files.h"

namespace imaging {
namespace {

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), std::size_t(bytes.size())};
}

void PutBe32(QByteArray& out, quint32 value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutBe32(out, quint32(data.size()));
  const QByteArray typed = QByteArray(type, 4) + data;
  out += typed;
  PutBe32(out,
          quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// An 8-bit RGB PNG whose one zlib stream holds the rows (all filter 0) and then `after` more bytes.
QByteArray RgbPngWithDataAfterRows(int width, int height, qsizetype after) {
  QByteArray plain(qsizetype(width * 3 + 1) * height + after, '\0');
  QByteArray packed(qsizetype(compressBound(uLong(plain.size()))), '\0');
  uLongf packed_size = uLongf(packed.size());
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
            reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size()), 9);
  packed.resize(qsizetype(packed_size));
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  PutBe32(header, quint32(width));
  PutBe32(header, quint32(height));
  header.append("\x08\x02\x00\x00\x00", 5);
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

QImage QtDecoded(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "png").read();
}

TEST(PlainPng, GivesThePixelsQtsDecoderGives) {
  std::mt19937 random(21);
  QImage noise(73, 107, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random() | 0xFF000000u);
  }
  QImage gradient(486, 350, QImage::Format_RGB32);
  for (int y = 0; y < gradient.height(); ++y) {
    for (int x = 0; x < gradient.width(); ++x)
      gradient.setPixel(x, y, qRgb(x / 2, y * 255 / 350, (x ^ y) & 0xFF));
  }
  QImage solid(89, 56, QImage::Format_RGB32);
  solid.fill(qRgb(12, 200, 99));
  // Qt's writer lets the encoder pick a filter per row, so these use every filter there is.
  for (const QImage& image :
       {noise, gradient, solid, noise.copy(0, 0, 1, 1), gradient.copy(0, 0, 300, 2)}) {
    for (const int quality : {0, 50, 100}) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      ASSERT_TRUE(image.save(&buffer, "png", quality));
      const PlainPng plain = DecodePlainPng(View(bytes));
      ASSERT_EQ(plain.outcome, PlainPng::Outcome::kDecoded)
          << image.width() << "x" << image.height();
      const QImage qt = QtDecoded(bytes);
      ASSERT_EQ(qt.format(), QImage::Format_RGB32);
      EXPECT_EQ(plain.image, qt) << image.width() << "x" << image.height() << " quality "
                                 << quality;
    }
  }
}

TEST(PlainPng, LeavesEveryOtherKindToTheGeneralPath) {
  QImage alpha(8, 8, QImage::Format_ARGB32);
  alpha.fill(qRgba(1, 2, 3, 4));
  QImage indexed = QImage(8, 8, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
  QByteArray damaged = Png(QSize(8, 8), qRgb(1, 2, 3));
  damaged[damaged.size() - 20] = char(damaged[damaged.size() - 20] ^ 0x40);  // a checksum fails
  const QByteArray cases[] = {Png(alpha), Png(indexed),
                              MakeInterlacedPng(QImage(9, 9, QImage::Format_RGB32)), damaged,
                              Png(QSize(8, 8), qRgb(1, 2, 3)).left(40),
                              // a few bytes after the rows: the decoder's to judge, as always
                              RgbPngWithDataAfterRows(8, 8, 100),
                              // bytes after the end
                              Png(QSize(8, 8), qRgb(1, 2, 3)) + QByteArray(64, '\0')};
  for (const QByteArray& bytes : cases) {
    EXPECT_EQ(DecodePlainPng(View(bytes)).outcome, PlainPng::Outcome::kNotPlain);
  }
}

TEST(PlainPng, RefusesImageDataFarPastTheRows) {
  const QByteArray bomb = RgbPngWithDataAfterRows(73, 107, 20 << 20);
  ASSERT_LT(bomb.size(), 100000);
  EXPECT_EQ(DecodePlainPng(View(bomb)).outcome, PlainPng::Outcome::kRefused);
}

}  // namespace
}  // namespace imaging
