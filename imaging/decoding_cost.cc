// CheckDecodingCost: the format by the file's signature, and the walk of that format's file.
#include "imaging/decoding_cost.h"

#include "imaging/bmp_format.h"
#include "imaging/gif_format.h"
#include "imaging/jpeg_format.h"
#include "imaging/png_format.h"

namespace imaging {

// Picks a format by the leading bytes alone and hands the same bytes to that format's own walk,
// whose report comes back unchanged. The file's name plays no part, and bytes shorter than a
// signature do not match it.
PictureFormat FormatOf(std::string_view bytes) {
  if (bytes.starts_with("BM")) return PictureFormat::kBmp;
  if (bytes.starts_with("\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return PictureFormat::kGif;
  if (bytes.starts_with(kPngSignature)) return PictureFormat::kPng;
  return PictureFormat::kNone;
}

CostReport CheckDecodingCost(std::string_view bytes) {
  switch (FormatOf(bytes)) {
    case PictureFormat::kGif:
      return CheckGifCost(bytes);
    case PictureFormat::kPng:
      return CheckPngCost(bytes);
    case PictureFormat::kJpeg:
      return CheckJpegCost(bytes);
    case PictureFormat::kBmp:
      return CheckBmpCost(bytes);
    case PictureFormat::kNone:
      break;
  }
  // Unrecognised or empty bytes get a default report, whose ok() is true: passing here does not
  // show that the bytes are a picture.
  return {};
}

}  // namespace imaging
