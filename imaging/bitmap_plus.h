// TBitmapPlus: a bitmap filled from a BMP, JPEG, GIF or PNG file, holding the picture at a
// pixel depth of 1, 4, 8, 16, 24 or 32 bits (with a palette for 1, 4 and 8).
#pragma once

#include <QImage>
#include <QString>

class TBitmapPlus {
 public:
  TBitmapPlus() = default;  // empty, 0 x 0

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  bool isEmpty() const { return image_.isNull(); }
  int depth() const { return depth_; }  // 0 when empty
  // The picture; a copy given to a picture element shares the data until either changes
  // (implicit sharing), so reloading this bitmap never changes a copy made before.
  const QImage& image() const { return image_; }

 private:
  friend void LoadPictureFile(TBitmapPlus& bitmap, const QString& path);
  QImage image_;
  int depth_ = 0;
};

// Replaces the bitmap's content with the first frame of the picture in the regular file at path.
// A missing, unreadable, undecodable or oversized file leaves the bitmap empty. Never throws.
void LoadPictureFile(TBitmapPlus& bitmap, const QString& path);
