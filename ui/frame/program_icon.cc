// The program's icon from its embedded pixels.
#include "ui/frame/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

// The icon lives in this static library, whose resources register only when asked to; the macro
// declares a function of the global namespace.
static void InitIconResource() { Q_INIT_RESOURCE(icon); }

namespace ui {

QIcon ProgramIcon() {
  InitIconResource();
  QIcon icon;
  for (int size : {16, 32, 48}) {
    // Rows of red, green, blue and alpha bytes, stored uncompressed: read where they lie.
    const QResource pixels(QString(":/icon/vimbo21_%1.rgba").arg(size));
    const QImage image(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace ui
