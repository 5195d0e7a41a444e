// The BMP header's bit count, and a walk through run-length coded rows.
#include "imaging/bmp_format.h"

#include <cstdint>
#include <cstdlib>

#include "imaging/byte_reader.h"

namespace imaging {

unsigned BmpBitCount(std::string_view bytes) {
  return Le16(bytes, Byte(bytes, 14) == 12 ? 24 : 28);
}

// Run-length coded rows: every code must stay inside the picture, so that the codes are no
// more than its pixels and rows (the decoder does work for each, even one it clips).
CostReport CheckBmpCost(std::string_view bytes) {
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
    const auto outside = [&] {
      return CostReport{CostFault::kBmpRunsOutside, (long long)code_at, 0};
    };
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

}  // namespace imaging
