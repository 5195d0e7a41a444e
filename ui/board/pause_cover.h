// The cover of a paused board: it hides the cards, the current card and the column marks, so
// that a pause cannot be used to study them, in the skin's colours, saying "Пауза". The clock,
// the time bar and the score above it stay in sight. A click on it asks to go on.
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

class PauseCover : public QWidget {
  Q_OBJECT

 public:
  explicit PauseCover(QWidget* parent);

  // The skin's colours: the cover's fill and its lettering.
  void SetColors(const QColor& fill, const QColor& ink);
  // A pause the player chose is ended by the player, and the cover says how; the window's own
  // pause ends by itself.
  void SetPlayersPause(bool players);
  bool players_pause() const { return players_pause_; }
  QString Hint() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor fill_ = QColor(0x44, 0x11, 0x11);
  QColor ink_ = Qt::white;
  bool players_pause_ = false;
};

}  // namespace ui
