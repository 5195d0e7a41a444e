// CheckDecodingCost: a walk through a picture file's blocks, chunks or segments that finds data
// a decoder would spend far more time on than the picture's pixels need.
#include "imaging/decoding_cost.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace imaging {

namespace {

unsigned Byte(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
}
unsigned Le16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  return Le16(bytes, at) | (std::uint32_t{Le16(bytes, at + 2)} << 16);
}
unsigned Be16(std::string_view bytes, std::size_t at) {
  return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}
std::uint32_t Be32(std::string_view bytes, std::size_t at) {
  return (std::uint32_t{Be16(bytes, at)} << 16) | Be16(bytes, at + 2);
}

CostReport Fault(CostFault fault, long long found, long long allowed) {
  return {fault, found, allowed};
}

// ---- GIF ----

// The pixels a GIF's LZW codes spell, counted the way the decoder unwinds them: it goes on
// writing (and discarding) pixels after the frame is full, so a few bytes of codes that each
// stand for thousands of pixels cost seconds. Follows the decoder's table, and what it does
// with codes no encoder writes, keeping each entry's length rather than walking its string: an
// entry built on a code the table does not hold (yet, or since a clear) counts as the longest
// string the decoder unwinds, so the count is never below its work.
class LzwPixelCount {
 public:
  explicit LzwPixelCount(unsigned min_code_size)
      : min_code_size_(int(min_code_size)), clear_(1 << min_code_size) {
    Reset();
  }

  // Feeds one byte of data; false once the codes have ended (at the end code).
  bool Feed(unsigned byte) {
    if (ended_) return false;
    accum_ |= std::uint64_t{byte} << bit_count_;
    bit_count_ += 8;
    while (bit_count_ >= code_size_ && !ended_) {
      const int code = int(accum_ & ((1u << code_size_) - 1));
      accum_ >>= code_size_;
      bit_count_ -= code_size_;
      Code(code);
    }
    return !ended_;
  }
  long long pixels() const { return pixels_; }

 private:
  static constexpr int kTableSize = 4096;
  static constexpr long long kLongestString = 2 * kTableSize;  // the decoder's stack

  void Reset() {
    code_size_ = min_code_size_ + 1;
    max_code_size_ = 2 * clear_;
    next_code_ = clear_ + 2;
    ++epoch_;
  }

  // The pixels the decoder writes for code, the string's first pixel included.
  long long Length(int code) const {
    if (code < clear_ + 2) return 1;  // a colour (or, at a string's end, read as one)
    const std::size_t at = std::size_t(code);
    if (code >= next_code_ || epoch_of_[at] != epoch_ || length_[at] == 0) return kLongestString;
    return length_[at];
  }

  void Code(int code) {
    if (code == clear_) {
      if (!need_first_) Reset();
      need_first_ = true;
      return;
    }
    if (code == clear_ + 1) {
      ended_ = true;
      return;
    }
    if (need_first_) {
      previous_ = code;
      need_first_ = false;
      ++pixels_;
      return;
    }
    // A code the table does not hold yet spells the previous string and its first pixel again.
    const long long previous = Length(previous_);
    const long long length = code >= next_code_ ? previous + 1 : Length(code);
    if (next_code_ < kTableSize) {
      const std::size_t at = std::size_t(next_code_);
      length_[at] = previous < kLongestString ? std::uint16_t(previous + 1) : 0;
      epoch_of_[at] = epoch_;
      ++next_code_;
      if (next_code_ >= max_code_size_ && max_code_size_ < kTableSize) {
        max_code_size_ *= 2;
        ++code_size_;
      }
    }
    previous_ = code;
    pixels_ += std::min(length, kLongestString + 1);
  }

  const int min_code_size_;
  const int clear_;
  int code_size_ = 0, max_code_size_ = 0, next_code_ = 0;
  int previous_ = 0;
  bool need_first_ = true;
  bool ended_ = false;
  std::uint64_t accum_ = 0;
  int bit_count_ = 0;
  long long pixels_ = 0;
  std::uint32_t epoch_ = 0;
  std::array<std::uint16_t, kTableSize> length_{};  // 0: not known
  std::array<std::uint32_t, kTableSize> epoch_of_{};
};

// Only the first frame is decoded; later frames cost nothing and are not looked at.
CostReport CheckGif(std::string_view bytes) {
  const unsigned screen = Byte(bytes, 10);
  std::size_t at = 13 + ((screen & 0x80) ? 3 * (2u << (screen & 7)) : 0);
  while (at < bytes.size() && Byte(bytes, at) == 0x21) {  // extensions before the frame
    at += 2;
    while (at < bytes.size() && Byte(bytes, at) != 0) at += Byte(bytes, at) + 1;
    ++at;
  }
  if (Byte(bytes, at) != 0x2C) return {};
  const long long pixels = (long long)Le16(bytes, at + 5) * Le16(bytes, at + 7);
  const unsigned packed = Byte(bytes, at + 9);
  at += 10 + ((packed & 0x80) ? 3 * (2u << (packed & 7)) : 0);
  const unsigned min_code_size = Byte(bytes, at++);
  // The format allows 2 to 8; the decoder takes up to 12, and at 12 its table has no room.
  if (min_code_size > 11) return Fault(CostFault::kGifBadCodeSize, min_code_size, 11);

  // Every code spells at least one pixel, an encoder may clear the table before each, and no
  // code is wider than 12 bits: three bytes a pixel at the very most.
  const long long max_data = 3 * pixels + 1024;
  const long long max_pixels = pixels + 4096;  // one string of slack
  LzwPixelCount lzw(min_code_size);
  long long data = 0;
  long long data_at_end = -1;
  while (at < bytes.size()) {
    const std::size_t block = Byte(bytes, at++);
    if (block == 0) break;
    for (std::size_t n = 0; n < block && at < bytes.size(); ++n, ++at) {
      ++data;
      if (data_at_end < 0 && !lzw.Feed(Byte(bytes, at))) data_at_end = data;
      if (lzw.pixels() > max_pixels) {
        return Fault(CostFault::kGifTooManyPixels, lzw.pixels(), pixels);
      }
    }
    if (data > max_data) return Fault(CostFault::kGifDataTooLong, data, max_data);
    // The decoder takes up codes again some kilobytes after the end code: nothing may follow it
    // but the rest of its sub-block.
    if (data_at_end >= 0 && data > data_at_end + 255) {
      return Fault(CostFault::kGifDataTooLong, data, data_at_end);
    }
  }
  return {};
}

// ---- PNG ----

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
long long PngRowBytes(std::string_view header) {
  if (header.size() < 13) return -1;
  const long long width = Be32(header, 0), height = Be32(header, 4);
  const unsigned depth = Byte(header, 8), type = Byte(header, 9), interlace = Byte(header, 12);
  int channels = 0;
  switch (type) {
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
  if (interlace == 0) return pass_bytes(width, height);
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

CostReport CheckPng(std::string_view bytes) {
  // The decoder handles each chunk with a few reads and a checksum: an ordinary file has a
  // handful, or one per 8 KiB of image data.
  long long chunks = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size(); at += 12 + std::size_t(Be32(bytes, at))) {
    ++chunks;
    if (Be32(bytes, at) > 0x7FFFFFFF) break;
  }
  const long long max_chunks = 1024 + (long long)bytes.size() / 1024;
  if (chunks > max_chunks) return Fault(CostFault::kPngTooManyChunks, chunks, max_chunks);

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
      return Fault(CostFault::kPngChunkPastEnd, length, (long long)data.size());
    }
    if (type == "IHDR") {
      row_bytes = PngRowBytes(data);
    } else if (type == "IDAT") {
      if (row_bytes < 0) break;  // refused by the decoder
      // After the last row the decoder inflates whatever the stream still holds, and throws it
      // away: a long stream after the rows costs seconds.
      const long long allowed = row_bytes + 65536;
      rows.Feed(data, allowed);
      if (rows.produced() > allowed) {
        return Fault(CostFault::kPngRowsTooLong, rows.produced(), row_bytes);
      }
    } else if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
      // Text and colour profiles are inflated whole by the decoder, up to 8 MB each.
      InflateCount text;
      text.Feed(CompressedPart(type, data), kMaxPngMetadata - metadata);
      metadata += text.produced();
      if (metadata > kMaxPngMetadata) {
        return Fault(CostFault::kPngMetadataTooLong, metadata, kMaxPngMetadata);
      }
    } else if (type == "IEND") {
      break;
    }
    at += 12 + std::size_t(length);
  }
  return {};
}

// ---- JPEG ----

bool IsFrameMarker(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The decoder keeps every comment and application segment in a list it walks from the start
// for each new one, and runs each scan over all the blocks of its components; a progressive
// file of 300,000 scans, or of 50,000 comments, takes tens of seconds.
CostReport CheckJpeg(std::string_view bytes) {
  long long segments = 0, scans = 0, total_blocks = 0, coefficient_work = 0;
  bool progressive = false;
  std::array<long long, 256> component_blocks{};
  std::size_t at = 2;
  while (at < bytes.size()) {
    if (Byte(bytes, at) != 0xFF) {  // stray bytes, which the decoder skips
      ++at;
      continue;
    }
    while (Byte(bytes, at) == 0xFF && at < bytes.size()) ++at;
    if (at >= bytes.size()) break;
    const unsigned marker = Byte(bytes, at++);
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    const unsigned length = Be16(bytes, at);
    if (length < 2) break;  // refused by the decoder
    if (++segments > kMaxJpegSegments) {
      return Fault(CostFault::kJpegTooManyMarkers, segments, kMaxJpegSegments);
    }
    const std::string_view segment = bytes.substr(std::min(bytes.size(), at + 2), length - 2);
    at += length;
    if (IsFrameMarker(marker)) {
      progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
      const long long height = Be16(segment, 1), width = Be16(segment, 3);
      const unsigned components = Byte(segment, 5);
      unsigned max_h = 1, max_v = 1;
      for (unsigned n = 0; n < components; ++n) {
        max_h = std::max(max_h, Byte(segment, 7 + 3 * n) >> 4);
        max_v = std::max(max_v, Byte(segment, 7 + 3 * n) & 15);
      }
      // Blocks a component has, padded to whole units of the largest sampling factors.
      const long long columns = (width + 8 * max_h - 1) / (8 * max_h);
      const long long rows = (height + 8 * max_v - 1) / (8 * max_v);
      total_blocks = 0;
      component_blocks.fill(0);
      for (unsigned n = 0; n < components; ++n) {
        const unsigned sampling = Byte(segment, 7 + 3 * n);
        const long long blocks = columns * (sampling >> 4) * rows * (sampling & 15);
        component_blocks[Byte(segment, 6 + 3 * n)] = blocks;
        total_blocks += blocks;
      }
    } else if (marker == 0xDA) {
      if (++scans > kMaxJpegScans) return Fault(CostFault::kJpegTooManyScans, scans, kMaxJpegScans);
      const unsigned components = Byte(segment, 0);
      const int first = int(Byte(segment, 1 + 2 * components));
      const int last = int(Byte(segment, 2 + 2 * components));
      // A sequential scan decodes all 64 coefficients of each block, whatever it says.
      const long long coefficients = progressive ? std::clamp(last - first + 1, 1, 64) : 64;
      for (unsigned n = 0; n < components; ++n) {
        coefficient_work += component_blocks[Byte(segment, 1 + 2 * n)] * coefficients;
      }
      // The scan's coded data runs to the next marker other than a restart marker.
      while (at + 1 < bytes.size()) {
        if (Byte(bytes, at) == 0xFF) {
          const unsigned next = Byte(bytes, at + 1);
          if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) break;
        }
        ++at;
      }
    }
  }
  // A baseline file decodes each coefficient once, the usual progressive scripts about three
  // times over.
  const long long whole_passes = 64 * total_blocks;
  if (whole_passes > 0 && coefficient_work > kMaxJpegPasses * whole_passes) {
    return Fault(CostFault::kJpegScansTooCostly,
                 (coefficient_work + whole_passes - 1) / whole_passes, kMaxJpegPasses);
  }
  return {};
}

// ---- BMP ----

// Run-length coded rows: every code must stay inside the picture, so that the codes are no
// more than its pixels and rows (the decoder does work for each, even one it clips).
CostReport CheckBmp(std::string_view bytes) {
  if (Le32(bytes, 14) < 40) return {};  // the oldest header has no compression
  const unsigned bits = Le16(bytes, 28);
  const std::uint32_t compression = Le32(bytes, 30);
  if (!((compression == 1 && bits == 8) || (compression == 2 && bits == 4))) return {};
  const long long width = static_cast<std::int32_t>(Le32(bytes, 18));
  const long long height =
      std::abs(static_cast<long long>(static_cast<std::int32_t>(Le32(bytes, 22))));
  if (width <= 0 || height <= 0) return {};
  long long x = 0, y = 0;
  for (std::size_t at = Le32(bytes, 10); at + 1 < bytes.size();) {
    const std::size_t code_at = at;
    const unsigned count = Byte(bytes, at), value = Byte(bytes, at + 1);
    at += 2;
    if (count == 0 && value == 1) break;  // end of the picture
    const auto outside = [&] { return Fault(CostFault::kBmpRunsOutside, (long long)code_at, 0); };
    if (y >= height) return outside();
    if (count > 0) {
      x += count;
    } else if (value == 0) {  // end of a row
      x = 0;
      ++y;
      continue;
    } else if (value == 2) {  // a skip right and up
      const unsigned right = Byte(bytes, at), up = Byte(bytes, at + 1);
      at += 2;
      if (right == 0 && up == 0) return outside();
      x += right;
      y += up;
      if (y > height || (y == height && x > 0)) return outside();
    } else {  // value pixels as they are, padded to 16 bits
      x += value;
      at += ((bits == 8 ? value : (value + 1) / 2) + 1) & ~1u;
    }
    if (x > width) return outside();
  }
  return {};
}

}  // namespace

PictureFormat FormatOf(std::string_view bytes) {
  if (bytes.starts_with("BM")) return PictureFormat::kBmp;
  if (bytes.starts_with("\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return PictureFormat::kGif;
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return PictureFormat::kPng;
  return PictureFormat::kNone;
}

CostReport CheckDecodingCost(std::string_view bytes) {
  switch (FormatOf(bytes)) {
    case PictureFormat::kGif:
      return CheckGif(bytes);
    case PictureFormat::kPng:
      return CheckPng(bytes);
    case PictureFormat::kJpeg:
      return CheckJpeg(bytes);
    case PictureFormat::kBmp:
      return CheckBmp(bytes);
    case PictureFormat::kNone:
      break;
  }
  return {};
}

}  // namespace imaging
