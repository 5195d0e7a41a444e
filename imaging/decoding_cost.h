// A cheap walk through a picture file's structure, before any pixel is decoded: whether its
// compressed data could be a normal encoding of its pixels, so that decoding it costs about what
// its pixels cost. No Qt: bytes in, a verdict out.
#pragma once

#include <string_view>

namespace imaging {

// The picture formats skins may use, by the file's signature.
enum class PictureFormat { kNone, kBmp, kJpeg, kGif, kPng };
PictureFormat FormatOf(std::string_view bytes);

// Why decoding a file would cost far more than its pixels; found and allowed give the figures
// for the skin checker's message (their unit is in each comment).
enum class CostFault {
  kNone,
  kGifDataTooLong,      // LZW bytes of the first frame beyond what its pixels can need (or data
                        // after its end code); found: data bytes, allowed: bytes
  kGifTooManyPixels,    // the first frame's LZW codes spell more pixels than the frame holds
  kGifBadCodeSize,      // an LZW code size the format does not have (found: it, allowed: max)
  kPngTooManyChunks,    // chunks
  kPngChunkPastEnd,     // a chunk other than image data longer than the rest of the file; bytes
  kPngRowsTooLong,      // the compressed rows inflate past the image's end; bytes
  kPngMetadataTooLong,  // compressed text and colour profiles inflate to more than allowed; bytes
  kJpegTooManyMarkers,  // segments (markers with data)
  kJpegTooManyScans,    // scans
  kJpegScansTooCostly,  // the scans decode each coefficient this many times over (found, allowed)
  kBmpRunsOutside,      // an RLE run, skip or line end outside the rows; found: the code's offset
};

struct CostReport {
  CostFault fault = CostFault::kNone;
  long long found = 0;
  long long allowed = 0;
  bool ok() const { return fault == CostFault::kNone; }
};

// Walks bytes (a whole file) for the format of its signature. Damage that the decoder refuses
// cheaply by itself (a cut-off file, a broken header) is not a fault here; a file that would
// make the decoder work far past its pixels is. Reads no more than bytes; time linear in its
// length, and for the compressed data bounded by the pixels it should hold. Never throws. Each
// format's walk and limits are in its own file (gif_format.h, png_format.h, jpeg_format.h,
// bmp_format.h).
CostReport CheckDecodingCost(std::string_view bytes);

}  // namespace imaging
