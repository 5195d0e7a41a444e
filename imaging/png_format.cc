// The PNG header chunk, and a walk through the chunks that inflates what the decoder inflates.
#include "imaging/png_format.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "imaging/byte_reader.h"

namespace imaging {

namespace {

// Inflates a zlib stream fed in pieces into a scratch buffer, counting the bytes it makes.
class InflateCount {
 public:
  InflateCount() : scratch_(1 << 16) { ok_ = inflateInit(&stream_) == Z_OK; }
  ~InflateCount() {
    if (ok_) inflateEnd(&stream_);
  }
  InflateCount(const InflateCount&) = delete;
  InflateCount& operator=(const InflateCount&) = delete;

  // Inflates data, stopping as soon as more than limit bytes came out in all. A broken or
  // finished stream takes no more input: the decoder stops there too.
  void Feed(std::string_view data, long long limit) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    while (ok_ && stream_.avail_in > 0 && produced() <= limit) {
      stream_.next_out = scratch_.data();
      stream_.avail_out = static_cast<uInt>(scratch_.size());
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result != Z_OK) {
        inflateEnd(&stream_);
        ok_ = false;
      }
    }
  }
  long long produced() const { return static_cast<long long>(stream_.total_out); }

 private:
  z_stream stream_{};
  bool ok_ = false;
  std::vector<Bytef> scratch_;
};

// The bytes of the filtered rows a PNG header describes (all seven passes when interlaced);
// -1 for a header the decoder refuses.
long long PngRowBytes(std::string_view chunk_data) {
  if (chunk_data.size() < 13) return -1;
  const PngHeader header = ReadPngHeader(chunk_data);
  const long long width = header.width, height = header.height;
  const unsigned depth = header.bit_depth;
  int channels = 0;
  switch (header.color_type) {
    case 0:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 3:
      channels = 1;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return -1;
  }
  if (depth == 0 || depth > 16 || (depth & (depth - 1)) != 0 || width == 0 || height == 0 ||
      width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
    return -1;
  }
  // No budget comes near 2^24 a side; beyond it, an expectation no stream can reach (and no
  // overflow below).
  if (width > (1 << 24) || height > (1 << 24)) return std::numeric_limits<long long>::max() / 2;
  const long long bits = (long long)channels * depth;
  auto pass_bytes = [bits](long long w, long long h) {
    return w == 0 || h == 0 ? 0 : h * (1 + (w * bits + 7) / 8);
  };
  if (header.interlace == 0) return pass_bytes(width, height);
  static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  long long total = 0;
  for (const auto& pass : kPasses) {
    total += pass_bytes((width - pass[0] + pass[2] - 1) / pass[2],
                        (height - pass[1] + pass[3] - 1) / pass[3]);
  }
  return total;
}

// The compressed part of a zTXt, iTXt or iCCP chunk's data; empty when there is none.
std::string_view CompressedPart(std::string_view type, std::string_view data) {
  const std::size_t name_end = data.find('\0');
  if (name_end == std::string_view::npos) return {};
  if (type == "zTXt" || type == "iCCP") return data.substr(std::min(data.size(), name_end + 2));
  // iTXt: keyword, compression flag and method, language tag, translated keyword, text.
  if (Byte(data, name_end + 1) != 1) return {};
  const std::size_t language_end = data.find('\0', name_end + 3);
  if (language_end == std::string_view::npos) return {};
  const std::size_t keyword_end = data.find('\0', language_end + 1);
  if (keyword_end == std::string_view::npos) return {};
  return data.substr(keyword_end + 1);
}

}  // namespace

PngHeader ReadPngHeader(std::string_view chunk_data) {
  return {.width = Be32(chunk_data, 0),
          .height = Be32(chunk_data, 4),
          .bit_depth = Byte(chunk_data, 8),
          .color_type = Byte(chunk_data, 9),
          .compression = Byte(chunk_data, 10),
          .filter = Byte(chunk_data, 11),
          .interlace = Byte(chunk_data, 12)};
}

std::optional<PngHeader> PngFileHeader(std::string_view bytes) {
  if (bytes.size() < 16 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return ReadPngHeader(bytes.substr(16));
}

CostReport CheckPngCost(std::string_view bytes) {
  long long chunks = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size(); at += 12 + std::size_t(Be32(bytes, at))) {
    ++chunks;
    if (Be32(bytes, at) > 0x7FFFFFFF) break;
  }
  const long long max_chunks = PngMaxChunks(bytes.size());
  if (chunks > max_chunks) return {CostFault::kPngTooManyChunks, chunks, max_chunks};

  long long row_bytes = -1;
  InflateCount rows;
  long long metadata = 0;
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = Be32(bytes, at);
    if (length > 0x7FFFFFFF) break;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    // The decoder takes memory for a whole chunk before reading it (all but the image data,
    // which it reads in pieces): a few bytes that claim a chunk of 2 GB cost 2 GB.
    if (data.size() < length && type != "IDAT") {
      return {CostFault::kPngChunkPastEnd, length, (long long)data.size()};
    }
    if (type == "IHDR") {
      row_bytes = PngRowBytes(data);
    } else if (type == "IDAT") {
      if (row_bytes < 0) break;  // refused by the decoder
      const long long allowed = row_bytes + kPngRowsSlack;
      rows.Feed(data, allowed);
      if (rows.produced() > allowed)
        return {CostFault::kPngRowsTooLong, rows.produced(), row_bytes};
    } else if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
      InflateCount text;
      text.Feed(CompressedPart(type, data), kMaxPngMetadata - metadata);
      metadata += text.produced();
      if (metadata > kMaxPngMetadata) {
        return {CostFault::kPngMetadataTooLong, metadata, kMaxPngMetadata};
      }
    } else if (type == "IEND") {
      break;
    }
    at += 12 + std::size_t(length);
  }
  return {};
}

}  // namespace imaging
