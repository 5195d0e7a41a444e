// The program's icon, built from its embedded pixels, is the icon its PNG files make: the same
// sizes, and pixel for pixel the same pictures at those sizes and at the ones drawn from them.
#include <QGuiApplication>
#include <QIcon>
#include <QTest>

#include "ui/frame/program_icon.h"

namespace {

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void matchesTheDrawnFiles_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64}) QTest::addRow("%d pixels", size) << size;
  }
  void matchesTheDrawnFiles() {
    QFETCH(int, size);
    QIcon drawn;
    for (int embedded : {16, 32, 48}) {
      drawn.addFile(QString(VIMBO21_ICON_DIR "/vimbo21_%1.png").arg(embedded));
    }
    const QIcon icon = ui::ProgramIcon();
    QCOMPARE(icon.availableSizes(), drawn.availableSizes());
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, drawn.pixmap(QSize(size, size)).toImage());
  }
};

}  // namespace

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
