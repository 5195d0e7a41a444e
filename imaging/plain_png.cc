// One-pass decoding of plain PNG pictures.
#include "imaging/plain_png.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/byte_reader.h"
#include "imaging/png_format.h"

namespace imaging {

namespace {

using Outcome = PlainPng::Outcome;

// Chunks that change nothing of the pixels Qt's decoder gives; any other sends the picture to
// the general path.
bool Harmless(std::string_view type) {
  return type == "pHYs" || type == "tEXt" || type == "tIME" || type == "sRGB" || type == "gAMA" ||
         type == "cHRM";
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filters of 8-bit RGB rows in place; false for an unknown filter.
bool Unfilter(unsigned char* rows, int width, int height) {
  constexpr int kBpp = 3;
  const std::size_t stride = std::size_t(width) * kBpp + 1;
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows + std::size_t(y) * stride + 1;
    const unsigned char* prior = y > 0 ? row - stride : nullptr;
    const std::size_t n = stride - 1;
    switch (row[-1]) {
      case 0:
        break;
      case 1:
        for (std::size_t i = kBpp; i < n; ++i)
          row[i] = static_cast<unsigned char>(row[i] + row[i - kBpp]);
        break;
      case 2:
        if (prior != nullptr) {
          for (std::size_t i = 0; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + prior[i]);
        }
        break;
      case 3:
        for (std::size_t i = 0; i < n; ++i) {
          const int left = i >= kBpp ? row[i - kBpp] : 0;
          const int up = prior != nullptr ? prior[i] : 0;
          row[i] = static_cast<unsigned char>(row[i] + ((left + up) >> 1));
        }
        break;
      case 4:
        for (std::size_t i = 0; i < n; ++i) {
          const int left = i >= kBpp ? row[i - kBpp] : 0;
          const int up = prior != nullptr ? prior[i] : 0;
          const int corner = i >= kBpp && prior != nullptr ? prior[i - kBpp] : 0;
          row[i] = static_cast<unsigned char>(row[i] + Paeth(left, up, corner));
        }
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

PlainPng DecodePlainPng(std::string_view bytes) {
  if (bytes.size() < 8 + 25 || !bytes.starts_with(kPngSignature)) return {};

  // The chunks: IHDR of a plain picture first, one unbroken run of IDAT, IEND, and nothing else
  // but chunks that leave the pixels alone; every checksum right.
  int width = 0, height = 0;
  std::vector<std::string_view> image_data;
  bool data_ended = false, ended = false;
  long long chunks = 0;
  const long long max_chunks = PngMaxChunks(bytes.size());
  for (std::size_t at = 8; !ended;) {
    if (at + 12 > bytes.size() || ++chunks > max_chunks) return {};
    const std::uint32_t length = Be32(bytes, at);
    if (length > bytes.size() - at - 12) return {};
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    const auto crc = crc32(crc32(0L, Z_NULL, 0),
                           reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
    if (crc != Be32(bytes, at + 8 + length)) return {};
    if (at == 8) {
      if (type != "IHDR" || length != 13) return {};
      const PngHeader header = ReadPngHeader(data);
      // 8 bits, RGB, deflate, adaptive filters, not interlaced.
      if (header.width == 0 || header.height == 0 || header.width > 0x7FFF ||
          header.height > 0x7FFF || header.bit_depth != 8 || header.color_type != 2 ||
          header.compression != 0 || header.filter != 0 || header.interlace != 0) {
        return {};
      }
      width = static_cast<int>(header.width);
      height = static_cast<int>(header.height);
    } else if (type == "IDAT") {
      if (data_ended) return {};
      image_data.push_back(data);
    } else {
      if (!image_data.empty()) data_ended = true;
      if (type == "IEND") {
        // Nothing after it: whatever follows is the general path's to weigh.
        if (at + 12 + length != bytes.size()) return {};
        ended = true;
      } else if (!Harmless(type)) {
        return {};
      }
    }
    at += 12 + length;
  }
  if (image_data.empty()) return {};

  // Inflated straight into the rows; what comes after them only counted, up to the allowance.
  const std::size_t row_bytes = std::size_t(height) * (std::size_t(width) * 3 + 1);
  // Not cleared first: inflate writes every byte, and the rows are used only when it did.
  const auto rows = std::make_unique_for_overwrite<unsigned char[]>(row_bytes);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {};
  stream.next_out = rows.get();
  stream.avail_out = static_cast<uInt>(row_bytes);
  std::vector<unsigned char> beyond(8192);  // scratch for whatever comes after the rows
  bool past_rows = false;
  std::size_t extra = 0;
  int result = Z_OK;
  for (std::size_t piece = 0; piece < image_data.size() && result != Z_STREAM_END; ++piece) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(image_data[piece].data()));
    stream.avail_in = static_cast<uInt>(image_data[piece].size());
    while (stream.avail_in > 0 && result != Z_STREAM_END) {
      if (stream.avail_out == 0) {
        past_rows = true;
        stream.next_out = beyond.data();
        stream.avail_out = static_cast<uInt>(beyond.size());
      }
      const uInt room = stream.avail_out;
      result = inflate(&stream, Z_NO_FLUSH);
      if (past_rows) extra += room - stream.avail_out;
      if (result != Z_OK && result != Z_STREAM_END) {
        inflateEnd(&stream);
        return {};  // damaged data: the decoder's judgement, not ours
      }
      if (extra > static_cast<std::size_t>(kPngRowsSlack)) {
        inflateEnd(&stream);
        return {Outcome::kRefused, {}};
      }
    }
  }
  const bool whole =
      result == Z_STREAM_END && stream.avail_in == 0 && extra == 0 && stream.total_out == row_bytes;
  inflateEnd(&stream);
  if (!whole) return {};  // short, or a little over: the general path decides as always
  if (!Unfilter(rows.get(), width, height)) return {};

  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const std::size_t stride = std::size_t(width) * 3 + 1;
  for (int y = 0; y < height; ++y) {
    const unsigned char* in = rows.get() + std::size_t(y) * stride + 1;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
  }
  return {Outcome::kDecoded, std::move(image)};
}

}  // namespace imaging
