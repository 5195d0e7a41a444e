// The GIF walk to the first frame, and the count of the pixels its LZW codes spell.
#include "imaging/gif_format.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "imaging/byte_reader.h"

namespace imaging {

namespace {

// The colour table that follows a block whose packed field is packed (the logical screen's or an
// image descriptor's), when its top bit says there is one.
GifColorTable TableAfter(std::size_t at, unsigned packed) {
  if ((packed & 0x80) == 0) return {};
  return {at, int(2u << (packed & 7))};
}

GifColorTable GlobalColors(std::string_view bytes) { return TableAfter(13, Byte(bytes, 10)); }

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

}  // namespace

std::optional<GifFrame> GifFirstFrame(std::string_view bytes) {
  const GifColorTable global = GlobalColors(bytes);
  std::size_t at = 13 + 3 * std::size_t(global.entries);
  while (at < bytes.size()) {
    const unsigned block = Byte(bytes, at);
    if (block == 0x2C) {
      return GifFrame{.at = at,
                      .left = Le16(bytes, at + 1),
                      .top = Le16(bytes, at + 3),
                      .width = Le16(bytes, at + 5),
                      .height = Le16(bytes, at + 7),
                      .colors = TableAfter(at + 10, Byte(bytes, at + 9))};
    }
    if (block != 0x21) break;
    at += 2;  // extension: label, then sub-blocks up to an empty one
    while (at < bytes.size() && Byte(bytes, at) != 0) at += Byte(bytes, at) + 1;
    ++at;
  }
  return std::nullopt;
}

GifColorTable GifFirstFrameColors(std::string_view bytes) {
  const std::optional<GifFrame> frame = GifFirstFrame(bytes);
  return frame && frame->colors.entries > 0 ? frame->colors : GlobalColors(bytes);
}

QSize GifCanvasSize(std::string_view bytes) {
  const QSize screen(static_cast<int>(Le16(bytes, 6)), static_cast<int>(Le16(bytes, 8)));
  const std::optional<GifFrame> frame = GifFirstFrame(bytes);
  if (!frame) return screen;
  return screen.expandedTo(QSize(static_cast<int>(frame->left + frame->width),
                                 static_cast<int>(frame->top + frame->height)));
}

// Only the first frame is decoded; later frames cost nothing and are not looked at.
CostReport CheckGifCost(std::string_view bytes) {
  const std::optional<GifFrame> frame = GifFirstFrame(bytes);
  if (!frame) return {};
  const long long pixels = (long long)frame->width * frame->height;
  std::size_t at = frame->data_at();
  const unsigned min_code_size = Byte(bytes, at++);
  // The format allows 2 to 8; the decoder takes up to 12, and at 12 its table has no room.
  if (min_code_size > 11) return {CostFault::kGifBadCodeSize, min_code_size, 11};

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
      if (lzw.pixels() > max_pixels) return {CostFault::kGifTooManyPixels, lzw.pixels(), pixels};
    }
    if (data > max_data) return {CostFault::kGifDataTooLong, data, max_data};
    // The decoder takes up codes again some kilobytes after the end code: nothing may follow it
    // but the rest of its sub-block.
    if (data_at_end >= 0 && data > data_at_end + 255) {
      return {CostFault::kGifDataTooLong, data, data_at_end};
    }
  }
  return {};
}

}  // namespace imaging
