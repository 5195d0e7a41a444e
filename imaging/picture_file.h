// A skin's picture decoded from a BMP, JPEG, GIF or PNG file, held at a pixel depth of 1, 4, 8,
// 16, 24 or 32 bits (with a palette for 1, 4 and 8).
#pragma once

#include <QImage>
#include <QString>

namespace imaging {

class Picture {
 public:
  Picture() = default;  // empty, 0 x 0

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  bool empty() const { return image_.isNull(); }
  int depth() const { return depth_; }  // 0 when empty
  // The pixels; a copy given to a picture element shares the data until either changes
  // (implicit sharing), so reloading this picture never changes a copy made before.
  const QImage& image() const { return image_; }

 private:
  friend void LoadPictureFile(Picture& picture, const QString& path);
  QImage image_;
  int depth_ = 0;
};

// Replaces the picture's content with the first frame of the picture in the regular file at
// path. A missing, unreadable, undecodable or oversized file leaves the picture empty. Never
// throws.
void LoadPictureFile(Picture& picture, const QString& path);

}  // namespace imaging
