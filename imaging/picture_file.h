// A skin's picture decoded from a BMP, JPEG, GIF or PNG file, held at a pixel depth of 1, 4, 8,
// 16, 24 or 32 bits (with a palette for 1, 4 and 8).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "imaging/decoding_cost.h"

namespace imaging {

// The most pixels the loader decodes for any picture, and the longest side it accepts. Callers
// that know what a picture is for pass a smaller budget (board::PixelBudget).
inline constexpr qint64 kMaxPicturePixels = qint64{4096} * 4096;
inline constexpr int kMaxPictureSide = 4096;

class Picture {
 public:
  Picture() = default;  // empty, 0 x 0

  // The size the picture is laid out at, in logical pixels; a double-size picture holds twice
  // as many pixels each way (image().devicePixelRatio() is 2).
  int width() const { return LogicalSize().width(); }
  int height() const { return LogicalSize().height(); }
  bool empty() const { return image_.isNull(); }
  int depth() const { return depth_; }  // 0 when empty
  // The pixels; a copy given to a picture element shares the data until either changes
  // (implicit sharing), so reloading this picture never changes a copy made before.
  const QImage& image() const { return image_; }

  // Marks the pixels as a double-size picture (device pixel ratio 2), or back as plain.
  void SetDoubleSize(bool double_size) { image_.setDevicePixelRatio(double_size ? 2.0 : 1.0); }

 private:
  QSize LogicalSize() const { return image_.deviceIndependentSize().toSize(); }

  friend void LoadPictureBytes(Picture& picture, const QByteArray& bytes, qint64 max_pixels);
  QImage image_;
  int depth_ = 0;
};

// Replaces the picture's content with the first frame of the picture in bytes. A picture that
// is not a BMP, JPEG, GIF or PNG, does not decode, has a side longer than kMaxPictureSide or
// more than max_pixels pixels by its header, takes more bytes than board::FileByteBudget allows
// for max_pixels, or holds data that would cost far more to decode than its pixels
// (CheckDecodingCost) leaves the picture empty; all of that is checked before any pixel is
// decoded. Never throws.
void LoadPictureBytes(Picture& picture, const QByteArray& bytes,
                      qint64 max_pixels = kMaxPicturePixels);

// The same from the regular file at path. A missing or unreadable file, or one too large in
// bytes for max_pixels, leaves the picture empty.
void LoadPictureFile(Picture& picture, const QString& path, qint64 max_pixels = kMaxPicturePixels);

// Why LoadPictureFile would refuse the file at path for its bytes, before decoding it: for the
// skin checker, which says which file and why.
struct PictureFileCost {
  qint64 bytes = -1;  // the file's size; -1 when it is not a regular file that can be read
  qint64 max_bytes = 0;
  CostReport structure;  // only looked at when the file is within max_bytes
};
PictureFileCost CheckPictureFileCost(const QString& path, qint64 max_pixels);

// The size the header of the picture file at path gives, no pixel decoded and no more of the
// file read than the header; an invalid size when it is not a regular file holding a BMP, JPEG,
// GIF or PNG header.
QSize PictureFileSize(const QString& path);

}  // namespace imaging
