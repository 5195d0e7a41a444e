// PNG files: the signature, the header chunk, the limits on chunks and on inflated data, and what
// decoding the chunks costs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "imaging/decoding_cost.h"

namespace imaging {

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

// The decoder handles each chunk with a few reads and a checksum: an ordinary file has a handful,
// or one per 8 KiB of image data. More than this in a file of file_size bytes is a fault.
constexpr long long PngMaxChunks(std::size_t file_size) {
  return 1024 + static_cast<long long>(file_size) / 1024;
}

// Text and colour profiles are inflated whole by the decoder, up to 8 MB each; colour profiles
// take a few KiB, and no more than this in all is let through.
inline constexpr long long kMaxPngMetadata = 256 << 10;

// After the last row the decoder inflates whatever the image data still holds, and throws it
// away: up to this many bytes past the rows are let through, a longer stream is a fault.
inline constexpr long long kPngRowsSlack = 65536;

// The fields of a header chunk (IHDR); a field past the end of the data reads as 0.
struct PngHeader {
  std::uint32_t width = 0, height = 0;
  unsigned bit_depth = 0, color_type = 0, compression = 0, filter = 0, interlace = 0;
};
PngHeader ReadPngHeader(std::string_view chunk_data);

// The header of a PNG file, whose first chunk must be IHDR; nullopt when it is not.
std::optional<PngHeader> PngFileHeader(std::string_view bytes);

// CheckDecodingCost for a PNG.
CostReport CheckPngCost(std::string_view bytes);

}  // namespace imaging
