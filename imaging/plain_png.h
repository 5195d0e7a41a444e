// Plain PNG pictures (8-bit RGB, not interlaced, no transparency: what the default skins and most
// drawing programs write) decoded in one pass over their image data. The general path checks a
// PNG's image data by inflating it once and then has the decoder inflate it again; for these
// pictures one inflate does both, and data after the rows is never inflated past the allowance.
#pragma once

#include <QImage>
#include <string_view>

namespace imaging {

struct PlainPng {
  enum class Outcome {
    kNotPlain,  // another kind of PNG, or one the general path must judge: not decoded here
    kRefused,   // the image data goes on far past the rows: a picture that does not decode
    kDecoded,   // image holds the pixels, as Qt's decoder gives them (Format_RGB32)
  };
  Outcome outcome = Outcome::kNotPlain;
  QImage image;
};

// The bytes of a whole PNG file; the caller has checked its size against the pixel budget.
PlainPng DecodePlainPng(std::string_view bytes);

}  // namespace imaging
