// Picture elements lay pictures out by their logical size: a double-size picture (device pixel
// ratio 2) takes exactly the place of the plain one, centred or at the top left, cut at the box.
#include <QApplication>
#include <QTest>

#include "ui/board/picture_element.h"

namespace {

// A picture of the given logical size in one colour, stored at ratio times the pixels.
QImage Picture(QSize logical, int ratio, QRgb color) {
  QImage image(logical * ratio, QImage::Format_RGB32);
  image.fill(color);
  image.setDevicePixelRatio(ratio);
  return image;
}

// Where the element painted colour: the bounding box of those pixels of its grab.
QRect Painted(ui::PictureElement& element, QRgb color) {
  const QImage shot = element.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class PictureElementTest : public QObject {
  Q_OBJECT

 private slots:
  void placesPicturesByTheirLogicalSize_data() {
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QRect>("painted");
    // A card slot is 73 x 107; a 71 x 96 card sits at (1, 5).
    QTest::newRow("plain card") << 1 << true << QSize(71, 96) << QRect(1, 5, 71, 96);
    QTest::newRow("double-size card") << 2 << true << QSize(71, 96) << QRect(1, 5, 71, 96);
    // Larger than the box: centred by its logical size, then cut at the box.
    QTest::newRow("double-size, wider than the slot")
        << 2 << true << QSize(83, 96) << QRect(0, 5, 73, 96);
    QTest::newRow("double-size mark, top left")
        << 2 << false << QSize(60, 40) << QRect(0, 0, 60, 40);
  }
  void placesPicturesByTheirLogicalSize() {
    QFETCH(int, ratio);
    QFETCH(bool, centred);
    QFETCH(QSize, logical);
    QFETCH(QRect, painted);
    QWidget parent;
    ui::PictureElement element(
        "slot",
        centred ? ui::PictureElement::Placement::kCentred : ui::PictureElement::Placement::kTopLeft,
        &parent);
    element.resize(73, 107);
    const QRgb blue = qRgb(0, 0, 255);
    element.SetPicture(Picture(logical, ratio, blue));
    QCOMPARE(Painted(element, blue), painted);
  }

  void theBackgroundTakesItsPicturesLogicalSize() {
    QWidget parent;
    ui::PictureElement background("background", ui::PictureElement::Placement::kTopLeft, &parent);
    background.SetAutoSize(true);
    background.SetPicture(Picture(QSize(486, 350), 2, qRgb(0, 128, 0)));
    QCOMPARE(background.size(), QSize(486, 350));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PictureElementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "picture_element_test.moc"
