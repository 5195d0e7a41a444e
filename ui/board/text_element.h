// A text element of the board: transparent background, one line, bold serif. It either sizes
// itself to its text, keeping its left or its right edge where it was, or keeps a fixed box and
// centres its text at the top.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

class TextElement : public QWidget {
  Q_OBJECT

 public:
  enum class Fit { kKeepLeftEdge, kKeepRightEdge, kFixedCentred };

  // pixel_height: the character height of the element's bold serif font.
  TextElement(const QString& name, Fit fit, int pixel_height, QWidget* parent);

  // For kFixedCentred: the box, edge being its left. Otherwise the anchor: x of the edge to keep
  // and y of the top; the size follows the text.
  void Place(int edge, int top, int width = 0, int height = 0);
  // Also names the element for screen readers: "<label>: <text>" (see SetAccessibleLabel).
  void SetText(const QString& text);
  void SetAccessibleLabel(const QString& label);
  const QString& text() const { return text_; }
  void SetColor(const QColor& color);
  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToText();

  Fit fit_;
  QString text_;
  QString accessible_label_;
  QColor color_ = Qt::white;
  int edge_ = 0;
};

}  // namespace ui
