// Writers of the test's hand-made picture files.
#include "tests/support/picture_files.h"

#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <map>

#include "board/board.h"

namespace {

// Builds whole BMP, GIF, PNG and JPEG files in memory and returns them as byte arrays. A maker
// appends its headers through the byte-order helpers, then the colours, the coded pixels and the
// end mark, in the order the format demands. The bomb makers also take a target size: they repeat
// one small unit while it fits and keep room for what must follow. Nothing is kept between calls,
// and only Put touches the disk, through the TempFolder it is given.
void PutLe16(QByteArray& out, unsigned value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}
// The low half goes first, so 1078 (0x436) becomes the bytes 36 04 00 00.
void PutLe32(QByteArray& out, unsigned value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// GIF data as sub-blocks of at most 255 bytes, each after its length, and the empty block that
// ends them.
void PutSubBlocks(QByteArray& out, const QByteArray& data) {
  // 600 bytes become blocks of 255, 255 and 90. Empty data skips the loop and leaves just the
  // closing empty block.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    out.append(char(block.size()));
    out.append(block);
  }
  out.append('\0');
}

// Writes everything before the palette. The caller must then append exactly colors entries of four
// bytes and the pixel data, because the offsets written here already count them.
QByteArray BmpHeaders(int width, int height, int bits, int colors, unsigned image_size,
                      bool bitfields) {
  // Where the pixel data begins: 14 + 40 + 4 * 256 = 1078 for a 256-colour file, and 66 for a
  // 16-bit one with its three masks.
  const unsigned header = 14 + 40 + (bitfields ? 12 : 0) + 4 * unsigned(colors);
  QByteArray out("BM");
  PutLe32(out, header + image_size);
  PutLe32(out, 0);
  PutLe32(out, header);
  PutLe32(out, 40);
  PutLe32(out, unsigned(width));
  // A positive height means the bottom row is stored first, which is why the makers with pixel
  // data count y down.
  PutLe32(out, unsigned(height));
  PutLe16(out, 1);
  PutLe16(out, unsigned(bits));
  // This field starts at byte 30 of the file. The RLE makers overwrite that byte afterwards, so
  // nothing may be inserted before it.
  PutLe32(out, bitfields ? 3 : 0);
  PutLe32(out, image_size);
  PutLe32(out, 2835);  // 72 dpi
  PutLe32(out, 2835);
  PutLe32(out, unsigned(colors));
  PutLe32(out, 0);
  if (bitfields) {
    // The masks for red, green and blue: 5, 6 and 5 bits from the top.
    PutLe32(out, 0xF800);
    PutLe32(out, 0x07E0);
    PutLe32(out, 0x001F);
  }
  return out;
}

}  // namespace

QByteArray MakeBmp(int width, int height, int bits, const QList<QRgb>& palette,
                   const std::function<unsigned(int x, int y)>& pixel) {
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits need 15 bytes and take (120 +
  // 31) / 32 * 4 = 16.
  const int row_bytes = ((width * bits + 31) / 32) * 4;
  QByteArray out = BmpHeaders(width, height, bits, bits <= 8 ? int(palette.size()) : 0,
                              unsigned(row_bytes * height), bits == 16);
  if (bits <= 8) {
    // The mask drops the alpha of the QRgb, so that the fourth byte is zero.
    for (QRgb color : palette) PutLe32(out, color & 0xFFFFFF);  // B, G, R, 0
  }
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    QByteArray row(row_bytes, '\0');
    for (int x = 0; x < width; ++x) {
      const unsigned value = pixel(x, y);
      if (bits == 4) {
        // The left pixel of each pair takes the high half: indices 3 and 10 give 0x3A. An index
        // above 15 in the right pixel would spill into its neighbour.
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

QByteArray MakeRleBmp(int width, int height, const QList<QRgb>& palette,
                      const std::function<unsigned(int x, int y)>& pixel) {
  // The rows are coded before the headers are made, because the headers record the coded size.
  QByteArray data;
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    for (int x = 0; x < width;) {
      const unsigned value = pixel(x, y);
      // A run's length is one byte, and 0 there introduces an escape, so runs are 1 to 255 long:
      // 300 equal pixels become runs of 255 and 45.
      int run = 1;
      while (x + run < width && run < 255 && pixel(x + run, y) == value) ++run;
      data.append(char(run));
      data.append(char(value));
      x += run;
    }
    // The explicit length is needed because the literal holds zero bytes, which would otherwise
    // end it at once.
    data.append("\x00\x00", 2);
  }
  data.append("\x00\x01", 2);
  QByteArray out = BmpHeaders(width, height, 8, int(palette.size()), unsigned(data.size()), false);
  // BmpHeaders wrote 0 here, for uncompressed.
  out[30] = 1;  // RLE8
  for (QRgb color : palette) PutLe32(out, color & 0xFFFFFF);
  return out + data;
}

QByteArray MakeBmpHeaderOnly(int width, int height) {
  return BmpHeaders(width, height, 24, 0, 0, false);
}

QByteArray MakeGif(int width, int height, const QList<QRgb>& palette,
                   const QList<QList<int>>& frames, int transparent_index) {
  QByteArray out("GIF89a");
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  // The smallest power of two that holds the palette, at least two entries: 5 colours give 3 bits
  // and a table of 8. More than 256 colours would overflow the three-bit size field below.
  int size_bits = 1;
  while ((1 << size_bits) < palette.size()) ++size_bits;
  out.append(char(0x80 | 0x70 | (size_bits - 1)));  // global table, 8-bit colour resolution
  out.append('\0');                                 // background index
  out.append('\0');                                 // no aspect ratio
  for (int n = 0; n < (1 << size_bits); ++n) {
    // The decoder reads the full power of two, so missing entries are filled with black.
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
    // No colour table of its own and no interlacing.
    out.append('\0');
    // LZW without compression: 9-bit codes of single pixels, with a clear code often enough
    // that the code width never grows.
    out.append(char(8));
    QByteArray data;
    unsigned long long bit_buffer = 0;
    int bit_count = 0;
    // Puts nine bits above those still waiting and moves out whole bytes, so at most 7 bits stay
    // behind. Code 256 followed by 5 gives the bytes 00 0B, with two zero bits waiting.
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
      // The first free code is 258, and a decoder adds one entry for each code after the first.
      // 200 pixels add 199 entries, up to 456, which stays below 512, where codes would become ten
      // bits wide.
      if (n % 200 == 0) put_code(256);
      put_code(unsigned(frame[n]));
    }
    put_code(257);
    // The leftover bits go out in a last byte, with zeros above them.
    if (bit_count > 0) data.append(char(bit_buffer & 0xFF));
    PutSubBlocks(out, data);
  }
  out.append(char(0x3B));
  return out;
}

QByteArray MakeTinyGif(int width, int height) {
  QByteArray out("GIF89a");
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  // The lengths are given because these literals contain zero bytes.
  out.append("\x80\0\0", 3);                     // a global table of two colours
  out.append("\0\0\0\xFF\xFF\xFF", 6);           // black, white
  out.append("\x2C\0\0\0\0\x01\0\x01\0\0", 10);  // a 1 x 1 frame at 0, 0
  // Minimum code size 2 and a block of two bytes. Read as three-bit codes from the lowest bit, 44
  // 01 is 4, 0, 5.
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

QByteArray Png(QSize size, QRgb color) {
  // This format has no alpha, so the saved picture is opaque whatever alpha color carries.
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return Png(image);
}

QString Put(const TempFolder& temp, const std::string& name, const QByteArray& bytes) {
  // The view carries its own size, so zero bytes in the picture do not cut the file short.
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
      // Marks take the size returned after the switch.
      break;
  }
  return {89, 56};
}

namespace {

void PutBe32(QByteArray& out, unsigned value) {
  out.append(char(value >> 24));
  out.append(char((value >> 16) & 0xFF));
  out.append(char((value >> 8) & 0xFF));
  out.append(char(value & 0xFF));
}

// Codes of varying width, least significant bit first, as GIF packs them.
struct CodeWriter {
  QByteArray data;
  unsigned long long buffer = 0;
  int count = 0;
  // The code must fit in width bits, or it would disturb the codes after it. Put(4, 3), Put(0, 3),
  // Put(5, 3) writes the byte 0x44 and keeps one bit, a 1.
  void Put(unsigned code, int width) {
    buffer |= static_cast<unsigned long long>(code) << count;
    count += width;
    while (count >= 8) {
      data.append(char(buffer & 0xFF));
      buffer >>= 8;
      count -= 8;
    }
  }
  // To be called after the last Put: it pads the remaining bits to a whole byte, so a later code
  // would no longer join on.
  QByteArray Finish() {
    if (count > 0) data.append(char(buffer & 0xFF));
    count = 0;
    return data;
  }
};

// A GIF file around one frame's LZW data: a global table of 2^palette_bits colours.
QByteArray GifAround(int width, int height, const QList<QRgb>& palette, int palette_bits,
                     int min_code_size, const QByteArray& lzw, bool interlaced) {
  // There is no graphic control block, so the frame has no transparent colour.
  QByteArray out("GIF89a");
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  out.append(char(0x80 | 0x70 | (palette_bits - 1)));
  out.append("\0\0", 2);
  for (int n = 0; n < (1 << palette_bits); ++n) {
    const QRgb color = n < palette.size() ? palette[n] : 0;
    out.append(char(qRed(color)));
    out.append(char(qGreen(color)));
    out.append(char(qBlue(color)));
  }
  out.append(char(0x2C));
  PutLe32(out, 0);
  PutLe16(out, unsigned(width));
  PutLe16(out, unsigned(height));
  // This is only the flag. The rows inside lzw must already be in interlaced order.
  out.append(char(interlaced ? 0x40 : 0x00));
  out.append(char(min_code_size));
  PutSubBlocks(out, lzw);
  out.append(char(0x3B));
  return out;
}

// The length counts only the data, while the checksum covers the type and the data. The type must
// have four characters.
void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutBe32(out, unsigned(data.size()));
  const QByteArray typed = QByteArray(type, 4) + data;
  out.append(typed);
  PutBe32(out, unsigned(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                              uInt(typed.size()))));
}

QByteArray PngHeader(int width, int height, int depth, int color_type, bool interlaced) {
  QByteArray out("\x89PNG\r\n\x1A\n");
  QByteArray header;
  PutBe32(header, unsigned(width));
  PutBe32(header, unsigned(height));
  header.append(char(depth));
  header.append(char(color_type));
  // Compression method and filter method, both 0.
  header.append("\0\0", 2);
  header.append(char(interlaced ? 1 : 0));
  PutChunk(out, "IHDR", header);
  return out;
}

// Without a stream this makes one complete zlib stream. With one, it continues that stream and
// leaves its start and end to the caller, so the results of successive calls can be joined.
QByteArray Deflate(const QByteArray& raw, int flush = Z_FINISH, z_stream* stream = nullptr) {
  z_stream own{};
  if (!stream) {
    stream = &own;
    deflateInit(stream, 9);
  }
  // deflate is called just once, so the buffer must have room for the whole result.
  QByteArray out(qsizetype(deflateBound(stream, uLong(raw.size())) + 64), '\0');
  stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
  stream->avail_in = uInt(raw.size());
  stream->next_out = reinterpret_cast<Bytef*>(out.data());
  stream->avail_out = uInt(out.size());
  deflate(stream, flush);
  // avail_out is now the unused part of the buffer.
  out.resize(out.size() - stream->avail_out);
  if (stream == &own) deflateEnd(stream);
  return out;
}

// A grey 8-bit PNG of width x height, all black, with extra chunks before its image data.
QByteArray GreyPng(int width, int height, const QByteArray& before_rows = {}) {
  QByteArray out = PngHeader(width, height, 8, 0, false);
  out.append(before_rows);
  // Each row is a filter byte and width samples. All zeros mean no filter and black: 10 x 4 pixels
  // take 44 bytes.
  PutChunk(out, "IDAT", Deflate(QByteArray(qsizetype(width + 1) * height, '\0')));
  PutChunk(out, "IEND", {});
  return out;
}

// A grey JPEG of width x height: one quantisation table, Huffman tables of one code each (DC:
// difference 0; AC: a run of 2^14 empty blocks), frame marker sof, before the first scan.
QByteArray JpegHead(int width, int height, char sof) {
  QByteArray out("\xFF\xD8", 2);
  // The segment length 0x43 is 67: two bytes for itself, one for the table's number and 64
  // entries.
  out.append("\xFF\xDB\x00\x43\x00", 5);
  out.append(QByteArray(64, char(1)));
  out.append("\xFF", 1);
  out.append(sof);
  out.append("\x00\x0B\x08", 3);
  // JPEG stores the height before the width, high byte first.
  out.append(char(height >> 8));
  out.append(char(height & 0xFF));
  out.append(char(width >> 8));
  out.append(char(width & 0xFF));
  out.append("\x01\x01\x11\x00", 4);
  QByteArray counts(16, '\0');
  // One code of length one, which is the single bit 0. Scan data made of zero bytes therefore
  // decodes as this symbol again and again.
  counts[0] = 1;
  out.append("\xFF\xC4\x00\x14\x00", 5);
  out.append(counts);
  out.append('\0');
  out.append("\xFF\xC4\x00\x14\x10", 5);
  out.append(counts);
  out.append(char(0xE0));
  return out;
}

// The scan of a JPEG's DC coefficients: every block's difference 0, one bit each.
QByteArray JpegDcScan(int width, int height) {
  QByteArray out("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10);
  // Partial blocks count as whole ones: 20 x 10 pixels are 3 * 2 = 6 blocks, and their six bits
  // fit in one byte.
  const qsizetype blocks = qsizetype((width + 7) / 8) * ((height + 7) / 8);
  out.append(QByteArray((blocks + 7) / 8, '\0'));
  return out;
}

}  // namespace

QByteArray MakeCompressedGif(const QImage& indexed, bool interlaced) {
  const int width = indexed.width(), height = indexed.height();
  int palette_bits = 1;
  while ((1 << palette_bits) < indexed.colorCount()) ++palette_bits;
  // GIF allows no minimum code size below 2, so a two-colour picture has one palette bit but
  // starts with three-bit codes.
  const int min_code_size = std::max(2, palette_bits);
  QList<int> rows;
  if (interlaced) {
    // For ten rows the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = first; y < height; y += step) rows.push_back(y);
    }
  } else {
    for (int y = 0; y < height; ++y) rows.push_back(y);
  }
  QList<int> pixels;
  for (int y : rows) {
    for (int x = 0; x < width; ++x) pixels.push_back(indexed.pixelIndex(x, y));
  }

  const unsigned clear = 1u << min_code_size;
  // Maps a known string's code and the pixel after it to the code of the longer string. Codes
  // below clear are single pixels, and clear + 1 ends the data, so new strings start at clear + 2.
  std::map<std::pair<unsigned, int>, unsigned> table;
  unsigned next = clear + 2;
  int code_size = min_code_size + 1;
  CodeWriter writer;
  writer.Put(clear, code_size);
  // The image must have at least one pixel.
  unsigned prefix = unsigned(pixels.front());
  // prefix is the code of the longest known string ending at the previous pixel. With clear = 4,
  // four pixels of index 1 are written as 4, 1, 6, 1, 5.
  for (qsizetype n = 1; n < pixels.size(); ++n) {
    const auto found = table.find({prefix, pixels[n]});
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    writer.Put(prefix, code_size);
    if (next < 4096) {
      table[{prefix, pixels[n]}] = next++;
      // The decoder's table is one entry behind this one, so the width grows only once next has
      // passed the power of two: three-bit codes last until entry 8 is made.
      if (next > (1u << code_size) && code_size < 12) ++code_size;
    } else {  // full: start a new table
      // The clear code still has the old width. Only the codes after it are short again.
      writer.Put(clear, code_size);
      table.clear();
      next = clear + 2;
      code_size = min_code_size + 1;
    }
    prefix = unsigned(pixels[n]);
  }
  writer.Put(prefix, code_size);
  writer.Put(clear + 1, code_size);
  return GifAround(width, height, indexed.colorTable(), palette_bits, min_code_size,
                   writer.Finish(), interlaced);
}

QByteArray MakeInterlacedPng(const QImage& image) {
  // Each pass is its first x, first y, x step and y step.
  static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  QByteArray raw;
  for (const auto& pass : kPasses) {
    for (int y = pass[1]; y < image.height(); y += pass[3]) {
      // A pass without columns has no rows at all, not even filter bytes: a picture 3 wide skips
      // the second pass, which starts at x = 4.
      if (pass[0] >= image.width()) break;
      raw.append('\0');  // no filter
      for (int x = pass[0]; x < image.width(); x += pass[2]) {
        const QRgb color = image.pixel(x, y);
        raw.append(char(qRed(color)));
        raw.append(char(qGreen(color)));
        raw.append(char(qBlue(color)));
      }
    }
  }
  QByteArray out = PngHeader(image.width(), image.height(), 8, 2, true);
  PutChunk(out, "IDAT", Deflate(raw));
  PutChunk(out, "IEND", {});
  return out;
}

QByteArray MakeGifBomb(int width, int height, qsizetype bytes) {
  // Codes 6, 7, 8 ... each one longer than the last (code = the next free entry: the previous
  // string and its first pixel again), then the longest, 4095, over and over.
  CodeWriter writer;
  int code_size = 3;
  writer.Put(4, code_size);  // clear
  writer.Put(0, code_size);
  // Code 6 spells 2 pixels and each later code one more, so 4095 spells 4091 pixels in 12 bits.
  for (unsigned next = 6; next < 4096; ++next) {
    writer.Put(next, code_size);
    // Each code is the very entry the decoder makes on reading it, so the width grows right after
    // code 7, 15 and so on.
    if (next + 1 == (1u << code_size) && code_size < 12) ++code_size;
  }
  // 100 bytes are set aside for the rest of the file. A target too small for the growing codes
  // gives no repeats.
  const qsizetype codes = std::max<qsizetype>(0, (bytes - 100 - writer.data.size()) * 8 / 12);
  for (qsizetype n = 0; n < codes; ++n) writer.Put(4095, 12);
  writer.Put(5, 12);
  return GifAround(width, height, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 2, 2, writer.Finish(),
                   false);
}

QByteArray MakePngRowsBomb(int width, int height, qsizetype bytes) {
  // One full flush after the rows and after a megabyte of zeros: that megabyte's compressed
  // form, about a kilobyte, stands alone and can be repeated.
  z_stream stream{};
  deflateInit(&stream, 9);
  // A full flush ends on a byte boundary and forgets earlier data, so what follows never refers
  // back. The rows go first and carry the zlib header, which the repeated part must not contain.
  QByteArray data = Deflate(QByteArray(qsizetype(width + 1) * height, '\0'), Z_FULL_FLUSH, &stream);
  const QByteArray megabyte = Deflate(QByteArray(1 << 20, '\0'), Z_FULL_FLUSH, &stream);
  deflateEnd(&stream);
  // Room for the headers, and for the 12 bytes of each 64 KiB chunk.
  while (data.size() + megabyte.size() + 100 + 12 * (data.size() / 65536 + 2) < bytes) {
    data.append(megabyte);
  }
  data.append("\x03\x00", 2);  // an empty last block
  PutBe32(data, 0);            // the checksum, not worth computing: the decoder is busy by then
  QByteArray out = PngHeader(width, height, 8, 0, false);
  // A decoder joins the IDAT chunks into one stream, so the cuts may fall anywhere.
  for (qsizetype at = 0; at < data.size(); at += 1 << 16)
    PutChunk(out, "IDAT", data.mid(at, 1 << 16));
  PutChunk(out, "IEND", {});
  return out;
}

QByteArray MakePngTextBomb(int width, int height, qsizetype bytes) {
  QByteArray chunk;
  // The nine bytes are the keyword, its ending zero and compression method 0.
  PutChunk(chunk, "zTXt", QByteArray("Comment\0\0", 9) + Deflate(QByteArray(7 << 20, 'a')));
  QByteArray texts;
  // The size of the same picture without texts, kept free while chunks are added.
  const qsizetype rest = GreyPng(width, height).size();
  while (texts.size() + chunk.size() + rest < bytes) texts.append(chunk);
  return GreyPng(width, height, texts);
}

QByteArray MakeJpegScansBomb(int width, int height, qsizetype bytes) {
  // The DC scan must come first, since a progressive JPEG refines a block only after its DC value.
  // One run code covers 16384 blocks, such as 1024 x 1024 pixels.
  QByteArray out = JpegHead(width, height, char(0xC2)) + JpegDcScan(width, height);
  // Scans of AC coefficients 1..63, each a run of empty blocks longer than the picture.
  const QByteArray scan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00\x00\x00\x00", 13);
  while (out.size() + scan.size() + 2 < bytes) out.append(scan);
  out.append("\xFF\xD9", 2);
  return out;
}

QByteArray MakeJpegCommentsBomb(int width, int height, qsizetype bytes) {
  // Its one scan: two one-bit codes a block, a DC difference of 0 and an end of block.
  const QByteArray rest =
      JpegHead(width, height, char(0xC0)).mid(2) +
      QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
      QByteArray(qsizetype((width + 7) / 8) * ((height + 7) / 8) / 4 + 1, '\0') + "\xFF\xD9";
  // The start marker is written here and was cut from rest with mid(2), so that the comments fall
  // between it and the tables. Each comment is four bytes, its length 2 counting only itself.
  QByteArray out("\xFF\xD8", 2);
  while (out.size() + 4 + rest.size() < bytes) out.append("\xFF\xFE\x00\x02", 4);
  return out + rest;
}

QByteArray MakeBmpRunsBomb(int width, int height, qsizetype bytes) {
  QList<QRgb> grey;
  for (int n = 0; n < 256; ++n) grey.push_back(qRgb(n, n, n));
  // Headers and palette already take 1078 bytes. A smaller target adds no runs and yields just
  // these and the end mark.
  QByteArray out = BmpHeaders(width, height, 8, 256, 0, false);
  out[30] = 1;  // RLE8
  for (QRgb color : grey) PutLe32(out, color & 0xFFFFFF);
  while (out.size() + 2 < bytes) out.append("\xFF\x01", 2);  // runs of 255 pixels, row after row
  out.append("\x00\x01", 2);
  return out;
}
