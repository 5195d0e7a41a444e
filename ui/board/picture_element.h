// A picture element of the board: draws its own copy of a picture at its natural logical size
// (a double-size picture at half its pixel size), centred in its box or at its top-left corner,
// cut at the box, nothing when empty. A slot element also
// reports clicks: a press and a release of the left button over it; the second click of a double
// click is not a click.
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

class PictureElement : public QWidget {
  Q_OBJECT

 public:
  enum class Placement { kCentred, kTopLeft };

  PictureElement(const QString& name, Placement placement, QWidget* parent);

  // The element keeps its own copy; the bank entry it came from may change later.
  void SetPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

  // The background takes the size of its picture whenever the picture changes.
  void SetAutoSize(bool on) { auto_size_ = on; }
  // Only slots take clicks; other elements let them fall through to the window.
  void SetClickable(bool on);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Placement placement_;
  QImage picture_;
  bool auto_size_ = false;
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace ui
