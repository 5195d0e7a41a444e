// Draws the program's icon at 16, 32 and 48 pixels (24-bit colour, no transparency) into the
// folder given on the command line: two cards on green felt, the front one marked "21".
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Turns the painter about the card's centre: the origin moves there, the painter rotates, and the
// origin moves back, so card is given as if it stood upright. Save and restore keep the first
// card's turn from adding to the next one's. At size 48 a card is 23.04 wide and gets an outline
// of 1.28 pixels.
void DrawCard(QPainter& painter, const QRectF& card, double angle, double radius) {
  painter.save();
  painter.translate(card.center());
  painter.rotate(angle);
  painter.translate(-card.center());
  painter.setPen(QPen(QColor(40, 40, 40), card.width() / 18.0));
  painter.setBrush(QColor(250, 250, 245));
  painter.drawRoundedRect(card, radius, radius);
  painter.restore();
}

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_RGB888);
  const double s = size;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Felt with a lighter centre.
  QRadialGradient felt(s / 2, s / 2, s * 0.75);
  felt.setColorAt(0, QColor(34, 139, 70));
  felt.setColorAt(1, QColor(12, 80, 38));
  painter.fillRect(image.rect(), felt);

  const QRectF back(s * 0.10, s * 0.08, s * 0.48, s * 0.66);
  const QRectF front(s * 0.38, s * 0.18, s * 0.48, s * 0.66);
  const double radius = s / 12.0;
  DrawCard(painter, back, -12, radius);
  DrawCard(painter, front, 8, radius);

  // DrawCard has put the painter back, so the front card's turn is set up again here. The 8
  // degrees must match the angle passed above, or the mark would stand askew on its card.
  painter.save();
  painter.translate(front.center());
  painter.rotate(8);
  painter.translate(-front.center());
  const QColor red(200, 20, 30);
  // At 32 pixels the digits get a font of 9 pixels, 9.6 cut to a whole number; at 16 it would be
  // 4.
  if (size >= 32) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.30));
    painter.setFont(font);
    painter.setPen(red);
    painter.drawText(front, Qt::AlignCenter, "21");
  } else {
    // Too small for digits: a red diamond reads better.
    QPainterPath diamond;
    const QPointF c = front.center();
    const double w = front.width() * 0.30;
    const double h = front.height() * 0.30;
    diamond.moveTo(c.x(), c.y() - h);
    diamond.lineTo(c.x() + w, c.y());
    diamond.lineTo(c.x(), c.y() + h);
    diamond.lineTo(c.x() - w, c.y());
    diamond.closeSubpath();
    painter.fillPath(diamond, red);
  }
  painter.restore();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);  // fonts need it
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 32, 48}) {
    const QString path = QString("%1/vimbo21_%2.png").arg(folder).arg(size);
    // The first picture that cannot be written ends the run with 1 and leaves the earlier ones in
    // place; wrong arguments give 2.
    if (!DrawIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
