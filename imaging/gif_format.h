// GIF files: the walk to the first frame, the only one the loader decodes, and what decoding
// that frame costs.
#pragma once

#include <QSize>
#include <cstddef>
#include <optional>
#include <string_view>

#include "imaging/decoding_cost.h"

namespace imaging {

// A colour table in a GIF: entries of three bytes (red, green, blue) from at; no entries when
// there is no table.
struct GifColorTable {
  std::size_t at = 0;
  int entries = 0;
};

// The first frame's image descriptor.
struct GifFrame {
  std::size_t at = 0;                                 // its 0x2C
  unsigned left = 0, top = 0, width = 0, height = 0;  // on the logical screen
  GifColorTable colors;                               // its own table, if it has one
  // Where its LZW code size is, followed by its data's sub-blocks.
  std::size_t data_at() const { return at + 10 + 3 * std::size_t(colors.entries); }
};

// The first image descriptor, past the global colour table and any extensions; nullopt when
// bytes end before one.
std::optional<GifFrame> GifFirstFrame(std::string_view bytes);

// The colour table the first frame is drawn with: its own, or else the file's global one.
GifColorTable GifFirstFrameColors(std::string_view bytes);

// The logical screen of the header, grown to hold the first frame where it lies on it: the
// decoder may allocate either.
QSize GifCanvasSize(std::string_view bytes);

// CheckDecodingCost for a GIF.
CostReport CheckGifCost(std::string_view bytes);

}  // namespace imaging
