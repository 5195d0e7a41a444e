// The JPEG walks through segments: to the frame header for its size, and through every scan for
// the work of decoding them.
#include "imaging/jpeg_format.h"

#include <algorithm>
#include <array>

#include "imaging/byte_reader.h"

namespace imaging {

namespace {

// The start-of-frame markers: all of 0xC0-0xCF but the Huffman and arithmetic coding tables and
// the one reserved for extensions.
bool IsFrameMarker(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

QSize JpegFrameSize(const std::function<QByteArray(qint64 at, qint64 n)>& read) {
  qint64 at = 2;
  int stray_bytes = 0;  // fill bytes, or bytes between segments that the decoder skips too
  for (long long segments = 0; segments <= kMaxJpegSegments;) {
    const QByteArray read_head = read(at, 9);  // 0xFF, marker, length, precision, height, width
    const std::string_view head(read_head.constData(), std::size_t(read_head.size()));
    if (head.size() < 4) return {};
    const unsigned marker = Byte(head, 1);
    if (Byte(head, 0) != 0xFF || marker == 0xFF || marker == 0x00) {
      if (++stray_bytes > (1 << 16)) return {};
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (IsFrameMarker(marker)) {
      if (head.size() < 9) return {};
      return {int(Be16(head, 7)), int(Be16(head, 5))};
    }
    if (marker == 0xD9 || marker == 0xDA) return {};  // the image or its data before any frame
    at += 2 + Be16(head, 2);
    ++segments;
  }
  return {};
}

// The decoder keeps every comment and application segment in a list it walks from the start
// for each new one, and runs each scan over all the blocks of its components; a progressive
// file of 300,000 scans, or of 50,000 comments, takes tens of seconds.
CostReport CheckJpegCost(std::string_view bytes) {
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
      return {CostFault::kJpegTooManyMarkers, segments, kMaxJpegSegments};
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
      if (++scans > kMaxJpegScans) return {CostFault::kJpegTooManyScans, scans, kMaxJpegScans};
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
    return {CostFault::kJpegScansTooCostly, (coefficient_work + whole_passes - 1) / whole_passes,
            kMaxJpegPasses};
  }
  return {};
}

}  // namespace imaging
