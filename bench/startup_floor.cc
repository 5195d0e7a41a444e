// The floor of the start-up benchmark: the least a Qt 6 program with this game's look must do to
// show its first window: a window with a menu bar whose board decodes the 38 pictures of a PNG
// skin (their double-size copies on a dense screen) and paints them.
//   startup_floor SKIN_FOLDER
#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <vector>

#include "bench/first_paint.h"

namespace {

class Board : public QWidget {
 public:
  explicit Board(const QString& folder) {
    setFixedSize(486, 350);
    QStringList names = {"field"};
    for (int kind = 2; kind <= 15; ++kind) names << QString::number(kind);
    names << "point_0";
    for (int points = 2; points <= 21; ++points) names << QString("point_%1").arg(points);
    names << "point_x"
          << "lock";
    // On a dense screen the double-size pictures are the ones drawn, as in the game.
    const bool dense = devicePixelRatioF() > 1;
    for (const QString& name : names) {
      QImageReader reader(folder + "/" + name + (dense ? "@2x.png" : ".png"));
      QImage picture = reader.read();
      if (dense) picture.setDevicePixelRatio(2);
      pictures_.push_back(picture);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, pictures_[0]);
    for (std::size_t n = 1; n < pictures_.size(); ++n) {
      painter.drawImage(QPoint(int(n % 8) * 60, 60 + int(n / 8) * 50), pictures_[n]);
    }
  }

 private:
  std::vector<QImage> pictures_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  QMainWindow window;
  for (const char* title : {"Игра", "Настройки", "Справка"}) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    for (int item = 0; item < 4; ++item) menu->addAction(QString("Item %1").arg(item));
  }
  window.setCentralWidget(new Board(QString::fromLocal8Bit(argv[1])));
  window.show();
  QuitAfterFirstPaint quit(window);
  return app.exec();
}
