// Draws the program's icon into the folder given on the command line, as vimbo21_<size>.png at
// every size the desktop's icon theme asks for: two cards on a rounded square of green felt, the
// front one marked "21", transparent outside the felt. Beside each, vimbo21_<size>.rgba holds the
// same pixels undecoded (rows of red, green, blue and alpha bytes, alpha not premultiplied, as
// in the PNG file): the program embeds those of 16, 32 and 48 and decodes nothing at start-up.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

void FillDiamond(QPainter& painter, QPointF c, double w, double h, const QColor& colour) {
  QPainterPath diamond;
  diamond.moveTo(c.x(), c.y() - h);
  diamond.lineTo(c.x() + w, c.y());
  diamond.lineTo(c.x(), c.y() + h);
  diamond.lineTo(c.x() - w, c.y());
  diamond.closeSubpath();
  painter.fillPath(diamond, colour);
}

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

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const double s = size;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Felt with a lighter centre on a rounded square; the cards stay inside it.
  QPainterPath table;
  const double corner = s * 0.16;
  table.addRoundedRect(QRectF(0, 0, s, s), corner, corner);
  QRadialGradient felt(s / 2, s / 2, s * 0.75);
  felt.setColorAt(0, QColor(34, 139, 70));
  felt.setColorAt(1, QColor(12, 80, 38));
  painter.fillPath(table, felt);
  if (size >= 48) {
    // A thin darker rim keeps the square's edge on light backgrounds.
    const double rim = s / 48.0;
    painter.setPen(QPen(QColor(8, 56, 26), rim));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rim / 2, rim / 2, s - rim, s - rim), corner - rim / 2,
                            corner - rim / 2);
  }
  painter.setClipPath(table);

  const QRectF back(s * 0.10, s * 0.08, s * 0.48, s * 0.66);
  const QRectF front(s * 0.38, s * 0.18, s * 0.48, s * 0.66);
  const double radius = s / 12.0;
  DrawCard(painter, back, -12, radius);
  DrawCard(painter, front, 8, radius);

  painter.save();
  painter.translate(front.center());
  painter.rotate(8);
  painter.translate(-front.center());
  const QColor red(200, 20, 30);
  if (size >= 32) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.30));
    painter.setFont(font);
    painter.setPen(red);
    painter.drawText(front, Qt::AlignCenter, "21");
    if (size >= 64) {
      // Large enough for corner pips, as on a real card.
      const double w = front.width() * 0.07;
      const double h = front.height() * 0.07;
      const QPointF inset(front.width() * 0.16, front.height() * 0.13);
      FillDiamond(painter, front.topLeft() + inset, w, h, red);
      FillDiamond(painter, front.bottomRight() - inset, w, h, red);
    }
  } else {
    // Too small for digits: a red diamond reads better.
    FillDiamond(painter, front.center(), front.width() * 0.30, front.height() * 0.30, red);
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
  for (int size : kSizes) {
    const QString name = QString("%1/vimbo21_%2").arg(folder).arg(size);
    const QImage icon = DrawIcon(size);
    const QImage pixels = icon.convertToFormat(QImage::Format_RGBA8888);
    QFile raw(name + ".rgba");
    if (!icon.save(name + ".png", "PNG") || !raw.open(QIODevice::WriteOnly) ||
        raw.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) !=
            pixels.sizeInBytes() ||
        !raw.flush()) {
      std::fprintf(stderr, "cannot write %s.png and .rgba\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
