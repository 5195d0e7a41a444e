// Writers of the test's hand-made picture files.
#include "tests/imaging/picture_files.h"

#include <QBuffer>
#include <QFile>

#include "board/board.h"

namespace {

// Bytes go out low first, the order BMP and GIF both use: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped. Because each call appends, the order of calls is the layout of the file.
void PutLe16(QByteArray& out, unsigned value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}
void PutLe32(QByteArray& out, unsigned value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// Gives everything before the pixels except the colour table. The table is already counted in the
// offset and file size, so the caller must append exactly colors entries of four bytes next.
QByteArray BmpHeaders(int width, int height, int bits, int colors, unsigned image_size,
                      bool bitfields) {
  // For example 14 + 40 + 4 * 16 = 118 with sixteen colours, or 66 for a 16-bit picture with its
  // three masks.
  const unsigned header = 14 + 40 + (bitfields ? 12 : 0) + 4 * unsigned(colors);
  QByteArray out("BM");
  PutLe32(out, header + image_size);
  PutLe32(out, 0);
  PutLe32(out, header);
  PutLe32(out, 40);
  PutLe32(out, unsigned(width));
  // A positive height means the rows are stored bottom up, which is why MakeBmp counts y down.
  PutLe32(out, unsigned(height));
  PutLe16(out, 1);
  PutLe16(out, unsigned(bits));
  // Compression 3 announces the red, green and blue masks that follow the 40-byte header; 0 is
  // plain uncompressed data.
  PutLe32(out, bitfields ? 3 : 0);
  PutLe32(out, image_size);
  PutLe32(out, 2835);  // 72 dpi
  PutLe32(out, 2835);
  PutLe32(out, unsigned(colors));
  PutLe32(out, 0);
  if (bitfields) {
    PutLe32(out, 0xF800);
    PutLe32(out, 0x07E0);
    PutLe32(out, 0x001F);
  }
  return out;
}

}  // namespace

QByteArray MakeBmp(int width, int height, int bits, const QList<QRgb>& palette,
                   const std::function<unsigned(int x, int y)>& pixel) {
  // Rows are padded to a multiple of four bytes: three 24-bit pixels give (72 + 31) / 32 = 3
  // words, so 12 bytes for 9 bytes of colour.
  const int row_bytes = ((width * bits + 31) / 32) * 4;
  QByteArray out = BmpHeaders(width, height, bits, bits <= 8 ? int(palette.size()) : 0,
                              unsigned(row_bytes * height), bits == 16);
  if (bits <= 8) {
    for (QRgb color : palette) PutLe32(out, color & 0xFFFFFF);  // B, G, R, 0
  }
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    // The zero fill supplies the padding and lets the 4-bit case OR its halves in.
    QByteArray row(row_bytes, '\0');
    for (int x = 0; x < width; ++x) {
      const unsigned value = pixel(x, y);
      if (bits == 4) {
        // The left pixel of a pair takes the high half: indices 3 and 10 give 0x3A. An index above
        // 15 would spill into its neighbour.
        row[x / 2] = char(row[x / 2] | (x % 2 ? value : value << 4));
      } else if (bits == 8) {
        row[x] = char(value);
      } else if (bits == 16) {
        row[2 * x] = char(value & 0xFF);
        row[2 * x + 1] = char(value >> 8);
      } else {
        row[3 * x] = char(qBlue(value));
        row[3 * x + 1] = char(qGreen(value));
        row[3 * x + 2] = char(qRed(value));
      }
    }
    out.append(row);
  }
  return out;
}

QByteArray MakeBmpHeaderOnly(int width, int height) {
  return BmpHeaders(width, height, 24, 0, 0, false);
}

QByteArray MakeGif(int width, int height, const QList<QRgb>& palette,
                   const QList<QList<int>>& frames, int transparent_index) {
  QByteArray out("GIF89a");
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  // The table size must be a power of two, stored as its exponent minus one: five colours give
  // size_bits 3, a table of eight padded with black, and a stored 2. The three-bit field limits
  // palette to 256 colours.
  int size_bits = 1;
  while ((1 << size_bits) < palette.size()) ++size_bits;
  out.append(char(0x80 | 0x70 | (size_bits - 1)));  // global table, 8-bit colour resolution
  out.append('\0');                                 // background index
  out.append('\0');                                 // no aspect ratio
  for (int n = 0; n < (1 << size_bits); ++n) {
    const QRgb color = n < palette.size() ? palette[n] : 0;
    out.append(char(qRed(color)));
    out.append(char(qGreen(color)));
    out.append(char(qBlue(color)));
  }
  for (const QList<int>& frame : frames) {
    out.append("\x21\xF9\x04", 3);  // graphic control: delay 10 ms, maybe a transparent index
    out.append(char(transparent_index >= 0 ? 0x01 : 0x00));
    PutLe16(out, 1);
    out.append(char(transparent_index >= 0 ? transparent_index : 0));
    out.append('\0');
    out.append(char(0x2C));
    PutLe32(out, 0);  // left, top
    PutLe16(out, unsigned(width));
    PutLe16(out, unsigned(height));
    out.append('\0');
    // LZW without compression: 9-bit codes of single pixels, with a clear code often enough
    // that the code width never grows.
    out.append(char(8));
    QByteArray data;
    unsigned long long bit_buffer = 0;
    int bit_count = 0;
    // Codes are packed from the lowest bit up. After 256 the byte 00 is out and one bit is left; a
    // following 5 then makes 0x0B, with two bits waiting.
    auto put_code = [&](unsigned code) {
      bit_buffer |= static_cast<unsigned long long>(code) << bit_count;
      bit_count += 9;
      while (bit_count >= 8) {
        data.append(char(bit_buffer & 0xFF));
        bit_buffer >>= 8;
        bit_count -= 8;
      }
    };
    for (int n = 0; n < frame.size(); ++n) {
      // A decoder's table starts at 258 and gains at most one entry per pixel, so 200 pixels stay
      // well below 512, where codes would become 10 bits wide.
      if (n % 200 == 0) put_code(256);
      put_code(unsigned(frame[n]));
    }
    put_code(257);
    if (bit_count > 0) data.append(char(bit_buffer & 0xFF));
    // Each block carries its length in one byte, hence 255 at most; the zero length after the loop
    // ends the frame's data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const QByteArray block = data.mid(at, 255);
      out.append(char(block.size()));
      out.append(block);
    }
    out.append('\0');
  }
  out.append(char(0x3B));
  return out;
}

QByteArray MakeTinyGif(int width, int height) {
  QByteArray out("GIF89a");
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  // The lengths are passed explicitly because the literals contain zero bytes, at which append
  // would otherwise stop.
  out.append("\x80\0\0", 3);                     // a global table of two colours
  out.append("\0\0\0\xFF\xFF\xFF", 6);           // black, white
  out.append("\x2C\0\0\0\0\x01\0\x01\0\0", 10);  // a 1 x 1 frame at 0, 0
  // Read from the lowest bit, 0x44 0x01 holds the 3-bit codes 4 (clear), 0 (the black pixel) and 5
  // (end).
  out.append("\x02\x02\x44\x01\0", 5);           // 2-bit LZW: clear, 0, end
  out.append(char(0x3B));
  return out;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return bytes;
}

// RGB32 has no alpha channel, so the file is written as an opaque picture.
QByteArray Png(QSize size, QRgb color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return Png(image);
}

QString Put(const TempFolder& temp, const std::string& name, const QByteArray& bytes) {
  return QFile::decodeName(
      temp.Write(name, std::string_view(bytes.constData(), std::size_t(bytes.size()))).c_str());
}

QSize UsualSize(std::size_t picture) {
  switch (board::RoleOf(int(picture))) {
    case board::PictureRole::kBackground:
      return {486, 350};
    case board::PictureRole::kCard:
      return {71, 96};
    case board::PictureRole::kMark:
      break;
  }
  return {89, 56};
}
