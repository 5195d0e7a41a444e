// Where a window of the program stands when it first shows.
#include "ui/frame/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

void CentreOnScreen(QWidget& window, const QSize& size) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move(std::max(0, screen.x() + (screen.width() - size.width()) / 2),
              std::max(0, screen.y() + (screen.height() - size.height()) / 2));
}

}  // namespace ui
