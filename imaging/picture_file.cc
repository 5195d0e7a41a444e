// LoadPictureFile: decodes a BMP, JPEG, GIF or PNG file into a Picture.
#include "imaging/picture_file.h"

#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "board/board.h"
#include "imaging/bmp_format.h"
#include "imaging/byte_reader.h"
#include "imaging/decoding_cost.h"
#include "imaging/gif_format.h"
#include "imaging/jpeg_format.h"
#include "imaging/plain_png.h"
#include "imaging/png_format.h"
#include "skins/file_access.h"

namespace imaging {

namespace {

// The regular file at path, open for reading. Anything else (a FIFO, a device, a folder) is
// never opened for reading: a FIFO would block the program for good.
std::unique_ptr<QFile> OpenPictureFile(const QString& path) {
  const int fd = skins::OpenRegularFile(QFile::encodeName(path).toStdString());
  if (fd < 0) return nullptr;
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return file;
}

// The bytes of path when it is a regular file of at most max_bytes.
std::optional<QByteArray> ReadPictureFile(const QString& path, qint64 max_bytes) {
  const std::unique_ptr<QFile> file = OpenPictureFile(path);
  if (!file || file->size() > max_bytes) return std::nullopt;
  QByteArray bytes = file->readAll();
  if (file->error() != QFileDevice::NoError || bytes.size() > max_bytes) return std::nullopt;
  return bytes;
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The format by the file's signature; empty for anything but the four formats skins may use.
// Qt carries more decoders, and left to itself it would decode those too.
QByteArray SniffFormat(const QByteArray& bytes) {
  switch (FormatOf(View(bytes))) {
    case PictureFormat::kBmp:
      return "bmp";
    case PictureFormat::kJpeg:
      return "jpeg";
    case PictureFormat::kGif:
      return "gif";
    case PictureFormat::kPng:
      return "png";
    case PictureFormat::kNone:
      break;
  }
  return {};
}

// The bitmap depth for the pixel format the file stores: indexed formats keep their palette
// (1, 4 or 8 bits; 2-bit pictures go to 4), 16-bit formats give 16, 24-bit RGB 24, 32-bit RGB
// and ARGB 32, and everything else (48 and 64 bits per pixel among them) 24. Qt's decoders widen
// most formats, so the depth is read from the file's header.
int DepthFor(const QByteArray& format, const QByteArray& bytes, const QImage& image) {
  if (format == "gif") return 8;
  if (format == "jpeg") return image.format() == QImage::Format_Grayscale8 ? 8 : 24;
  if (format == "png") {
    // HeaderSize found the header chunk before the picture was decoded.
    const PngHeader header = PngFileHeader(View(bytes)).value_or(PngHeader{});
    const unsigned bit_depth = header.bit_depth;
    switch (header.color_type) {
      case 0:  // grey
        return bit_depth == 1 ? 1 : bit_depth <= 4 ? 4 : bit_depth == 8 ? 8 : 16;
      case 3:  // palette
        return bit_depth == 1 ? 1 : bit_depth <= 4 ? 4 : 8;
      case 4:  // grey and alpha
      case 6:  // RGBA
        return bit_depth == 8 ? 32 : 24;
      default:  // RGB
        return 24;
    }
  }
  const unsigned bits = BmpBitCount(View(bytes));
  switch (bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return static_cast<int>(bits);
    default:
      return 24;
  }
}

// The colour table of a GIF's first frame: its own, or else the file's global one.
QList<QRgb> GifPalette(const QByteArray& bytes) {
  const std::string_view view = View(bytes);
  const GifColorTable colors = GifFirstFrameColors(view);
  QList<QRgb> table;
  for (int n = 0; n < colors.entries; ++n) {
    const std::size_t at = colors.at + 3 * std::size_t(n);
    table.push_back(qRgb(Byte(view, at), Byte(view, at + 1), Byte(view, at + 2)));
  }
  return table;
}

int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

int NearestIndex(const QList<QRgb>& palette, QRgb color) {
  int best = 0;
  for (int n = 1; n < palette.size(); ++n) {
    if (Distance(palette[n], color) < Distance(palette[best], color)) best = n;
  }
  return best;
}

// color over canvas by its alpha.
QRgb Blend(QRgb color, QRgb canvas) {
  const int a = qAlpha(color);
  if (a == 255) return color | 0xFF000000u;
  auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
  return qRgb(mix(qRed(color), qRed(canvas)), mix(qGreen(color), qGreen(canvas)),
              mix(qBlue(color), qBlue(canvas)));
}

// An indexed picture over the palette colour nearest to white, each pixel an index of palette
// (the picture's own palette, opaque); depth 1 gives a 1-bit image, 4 and 8 an 8-bit one.
QImage ToIndexed(const QImage& decoded, QList<QRgb> palette, int depth) {
  if (palette.size() > 256) palette.resize(256);
  const QList<QRgb> source_table = decoded.colorTable();
  for (QRgb& entry : palette) entry = qRgb(qRed(entry), qGreen(entry), qBlue(entry));
  const QRgb canvas = palette[NearestIndex(palette, qRgb(255, 255, 255))];

  QImage indexed(decoded.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  if (!source_table.isEmpty() && decoded.format() == QImage::Format_Indexed8) {
    // The decoder kept the indices: an opaque entry stays itself, a transparent one becomes the
    // palette colour nearest to its blend over the canvas.
    std::vector<uchar> remap(256, 0);
    for (int n = 0; n < source_table.size() && n < 256; ++n) {
      remap[n] = static_cast<uchar>(qAlpha(source_table[n]) == 255 && n < palette.size()
                                        ? n
                                        : NearestIndex(palette, Blend(source_table[n], canvas)));
    }
    for (int y = 0; y < decoded.height(); ++y) {
      const uchar* in = decoded.constScanLine(y);
      uchar* out = indexed.scanLine(y);
      for (int x = 0; x < decoded.width(); ++x) out[x] = remap[in[x]];
    }
  } else {
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    std::unordered_map<QRgb, uchar> lookup;
    for (int n = palette.size() - 1; n >= 0; --n) lookup[palette[n]] = static_cast<uchar>(n);
    for (int y = 0; y < argb.height(); ++y) {
      const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      uchar* out = indexed.scanLine(y);
      for (int x = 0; x < argb.width(); ++x) {
        const QRgb color = Blend(in[x], canvas);
        auto found = lookup.find(color);
        if (found == lookup.end()) {
          found = lookup.emplace(color, static_cast<uchar>(NearestIndex(palette, color))).first;
        }
        out[x] = found->second;
      }
    }
  }
  if (depth != 1) return indexed;
  QImage mono(indexed.size(), QImage::Format_Mono);
  mono.setColorTable(palette);
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* in = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) mono.setPixel(x, y, in[x] ? 1 : 0);
  }
  return mono;
}

// A direct-colour picture blended over white, of depth 16, 24 or 32. Pictures of 24 and 32 bits
// are held as 32-bit pixels, which the screen draws without converting them; an opaque picture
// needs no blending and is kept as decoded when it is already in that form.
QImage ToDirect(const QImage& decoded, int depth) {
  QImage rgb;
  if (decoded.hasAlphaChannel()) {
    rgb = decoded.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < rgb.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(rgb.scanLine(y));
      for (int x = 0; x < rgb.width(); ++x) line[x] = Blend(line[x], white);
    }
    rgb.reinterpretAsFormat(QImage::Format_RGB32);
  } else {
    rgb = decoded.convertToFormat(QImage::Format_RGB32);
  }
  return depth == 16 ? rgb.convertToFormat(QImage::Format_RGB16) : rgb;
}

// The size a header asks for, read without the decoder for PNG (whose decoder inflates every
// compressed text before the rows) and JPEG. For a GIF, also its logical screen and the extent
// of its first frame, either of which the decoder may allocate. read is as for JpegFrameSize.
QSize HeaderSize(const QByteArray& format, const QByteArray& head, QImageReader& reader,
                 const std::function<QByteArray(qint64 at, qint64 n)>& read) {
  if (format == "png") {
    const std::optional<PngHeader> header = PngFileHeader(View(head));
    if (!header) return {};
    // Sides beyond int are beyond every budget.
    return {int(std::min<qint64>(header->width, 1 << 30)),
            int(std::min<qint64>(header->height, 1 << 30))};
  }
  if (format == "jpeg") return JpegFrameSize(read);
  const QSize size = reader.size();
  if (format != "gif" || !size.isValid()) return size;
  return size.expandedTo(GifCanvasSize(View(head)));
}

bool SizeAllowed(QSize size, qint64 max_pixels) {
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
         size.height() <= kMaxPictureSide && qint64{size.width()} * size.height() <= max_pixels;
}

}  // namespace

void LoadPictureBytes(Picture& picture, const QByteArray& bytes, qint64 max_pixels) {
  // Each load starts from an empty picture, so nothing of an earlier one shows through.
  picture.image_ = QImage();
  picture.depth_ = 0;

  const QByteArray format = SniffFormat(bytes);
  if (format.isEmpty() || bytes.size() > board::FileByteBudget(max_pixels)) return;

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);  // the pixels as stored, whatever orientation tag the file has
  // The header's size is checked before any pixel memory is taken; the decoder's own limit, in
  // megabytes, backs it up for a header that the decoder reads differently.
  const auto read = [&bytes](qint64 at, qint64 n) { return bytes.mid(at, n); };
  if (!SizeAllowed(HeaderSize(format, bytes, reader, read), max_pixels)) return;
  // A plain PNG is checked and decoded in one pass over its image data.
  QImage decoded;
  if (format == "png") {
    PlainPng plain = DecodePlainPng(View(bytes));
    if (plain.outcome == PlainPng::Outcome::kRefused) return;
    decoded = std::move(plain.image);
  }
  if (decoded.isNull()) {
    // Then the structure: data that would keep the decoder busy far past the picture's pixels.
    if (!CheckDecodingCost(View(bytes)).ok()) return;
    reader.setAllocationLimit(static_cast<int>(max_pixels * 8 / (1 << 20)) + 1);
    decoded = reader.read();  // the first frame of an animation
  }
  if (decoded.isNull() || !SizeAllowed(decoded.size(), max_pixels)) return;

  // The result is built pixel by pixel into a new image, which carries no colour space: an
  // embedded colour profile is never applied.
  const int depth = DepthFor(format, bytes, decoded);
  if (depth <= 8) {
    QList<QRgb> palette = decoded.colorTable();
    if (palette.isEmpty() && format == "gif") palette = GifPalette(bytes);
    if (palette.isEmpty()) {  // grey pictures: a ramp of the depth's levels
      const int levels = 1 << depth;
      for (int n = 0; n < levels; ++n) {
        const int grey = n * 255 / (levels - 1);
        palette.push_back(qRgb(grey, grey, grey));
      }
    }
    picture.image_ = ToIndexed(decoded, palette, depth);
  } else {
    picture.image_ = ToDirect(decoded, depth);
  }
  picture.depth_ = depth;
}

void LoadPictureFile(Picture& picture, const QString& path, qint64 max_pixels) {
  const std::optional<QByteArray> bytes = ReadPictureFile(path, board::FileByteBudget(max_pixels));
  LoadPictureBytes(picture, bytes.value_or(QByteArray()), max_pixels);
}

PictureFileCost CheckPictureFileCost(const QString& path, qint64 max_pixels) {
  PictureFileCost cost;
  cost.max_bytes = board::FileByteBudget(max_pixels);
  const std::unique_ptr<QFile> file = OpenPictureFile(path);
  if (!file) return cost;
  cost.bytes = file->size();
  if (cost.bytes > cost.max_bytes) return cost;
  const QByteArray bytes = file->read(cost.max_bytes + 1);
  cost.bytes = bytes.size();
  if (cost.bytes <= cost.max_bytes) cost.structure = CheckDecodingCost(View(bytes));
  return cost;
}

QSize PictureFileSize(const QString& path) {
  const std::unique_ptr<QFile> file = OpenPictureFile(path);
  if (!file) return {};
  // Enough for a GIF's tables and extensions up to its first frame, as a rule.
  const QByteArray head = file->peek(1 << 16);
  const QByteArray format = SniffFormat(head);
  if (format.isEmpty()) return {};
  QImageReader reader(file.get(), format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  const auto read = [&file, &head](qint64 at, qint64 n) {
    if (at + n <= head.size()) return head.mid(at, n);
    return file->seek(at) ? file->read(n) : QByteArray();
  };
  return HeaderSize(format, head, reader, read);
}

}  // namespace imaging
