// The artwork of the game's own skins.
#include "tools/skin_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <random>

#include "board/board.h"
#include "board/skin_words.h"

namespace skin_art {

namespace {

// Where the pictures of a skin end up on the board.
constexpr int kFirstSlotTop = board::CardSlot(1, 1).top;
constexpr int kSlotStep = board::kSlotStep, kSlotBoxHeight = board::kSlotHeight;
constexpr int kSlotBoxWidth = board::kSlotWidth;
constexpr int kFieldWidth = board::kWidth, kFieldHeight = board::kHeight;

// Suits: 0 spades, 1 hearts, 2 clubs, 3 diamonds.
int SuitOf(int kind) { return kind % 4; }
// The suit is the kind modulo 4, so a card's colour follows from its kind: 9 gives suit 1, a red
// heart, and 10 gives suit 2, a black club.
bool IsRedSuit(int suit) { return suit == 1 || suit == 3; }

// Court cards and the ace take their rank from words, which a translation may make longer than one
// letter; other kinds are written as their number. Callers that draw the result therefore shrink a
// word to fit but leave a number at its full size.
QString RankText(int kind, const Words& words) {
  switch (kind) {
    case board::kJackKind:
      return words.jack;
    case board::kQueenKind:
      return words.queen;
    case board::kKingKind:
      return words.king;
    case board::kAceKind:
      return words.ace;
    default:
      return QString::number(kind);
  }
}

// The size is in pixels, not points, so it counts in the painter's own units: with the painter
// scaled by 2, a font of 21 comes out 42 picture pixels high and the layout stays the same.
QFont Font(const char* family, int pixels, bool bold = true) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Makes the painter's font smaller, a pixel at a time, until text is at most width wide.
void FitFont(QPainter& painter, const QString& text, double width) {
  // The painter's font must be set before the call, and the smaller one stays in force afterwards,
  // so callers set a font again before the next text. The loop stops at 5 pixels even if the text
  // is still too wide; such a text runs past width.
  QFont font = painter.font();
  while (font.pixelSize() > 5 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
}

// A picture of width x height at scale: the painter set up by Prepare draws in those units.
QImage Canvas(int width, int height, QColor fill, int scale) {
  // Noise writes to these pixels as 32-bit QRgb values, so the format must keep four bytes to a
  // pixel. The fill also matters: a new QImage holds undefined pixels.
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// A painter takes this once, before it draws, because scale multiplies whatever transform is
// already there. The settings belong to the painter and not to the image, so a second painter on
// the same picture needs the call again, as in PaintMark.
void Prepare(QPainter& painter, int scale) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
}

// Text centred in box, with a soft one-pixel shadow below it.
void ShadowedText(QPainter& painter, const QRectF& box, const QString& text, QColor color,
                  QColor shadow, int flags = Qt::AlignCenter) {
  // The shadow goes first so that the text covers it. The font is the painter's own, and the pen
  // is left in the text's colour.
  painter.setPen(shadow);
  painter.drawText(box.translated(0, 1.5), flags, text);
  painter.setPen(color);
  painter.drawText(box, flags, text);
}

// Ten corners, 36 degrees apart, take the outer and the inner radius in turn. The first is at -90
// degrees, which is straight up because y grows downwards. Outline and fill are the painter's
// current pen and brush, so the caller chooses them.
void FivePointStar(QPainter& painter, QPointF centre, double outer, double inner) {
  QPainterPath star;
  for (int n = 0; n < 10; ++n) {
    const double radius = n % 2 ? inner : outer;
    const double angle = -M_PI / 2 + n * M_PI / 5;
    const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (n == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  painter.drawPath(star);
}

// A padlock filling box (about 3:4): shackle above, body below with a keyhole.
void Padlock(QPainter& painter, const QRectF& box, QColor body, QColor keyhole) {
  // Measures are fractions of the box, so one drawing serves the small lock in a band and the
  // large one on a card. In a box 20 by 24 the shackle's half circle has a radius of 6, its legs
  // start 7.6 below the top of the box, and the body starts at 10.08.
  const double w = box.width(), h = box.height();
  const QRectF body_rect(box.left(), box.top() + h * 0.42, w, h * 0.58);
  QPen shackle(body, w * 0.16, Qt::SolidLine, Qt::FlatCap);
  painter.setPen(shackle);
  painter.setBrush(Qt::NoBrush);
  const QRectF arc(box.left() + w * 0.2, box.top() + w * 0.08, w * 0.6, h * 0.62);
  QPainterPath path;
  // The legs run one unit into the body, which is painted over them afterwards, so no gap opens
  // where shackle and body meet.
  path.moveTo(arc.left(), body_rect.top() + 1);
  path.lineTo(arc.left(), arc.top() + arc.width() / 2);
  // The arc's box is a square as wide as the shackle, which makes a true half circle. It starts at
  // 180 degrees, the left end, and the negative sweep carries it over the top to the right leg.
  path.arcTo(QRectF(arc.left(), arc.top(), arc.width(), arc.width()), 180, -180);
  path.lineTo(arc.right(), body_rect.top() + 1);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  painter.drawRoundedRect(body_rect, w * 0.12, w * 0.12);
  painter.setBrush(keyhole);
  const QPointF hole(body_rect.center().x(), body_rect.top() + body_rect.height() * 0.42);
  painter.drawEllipse(hole, w * 0.1, w * 0.1);
  painter.drawRect(QRectF(hole.x() - w * 0.04, hole.y(), w * 0.08, body_rect.height() * 0.3));
}

// Adds the same amount to red, green and blue and holds each within 0 to 255, so a dark colour can
// run into black: 28, 28, 34 with -50 gives 0, 0, 0. The result is opaque, whatever alpha the
// colour had.
QColor Shade(QColor color, int delta) {
  return QColor(qBound(0, color.red() + delta, 255), qBound(0, color.green() + delta, 255),
                qBound(0, color.blue() + delta, 255));
}

// ---- Cards --------------------------------------------------------------------------------

// A suit drawn as a path, centred on the origin, 1 unit high.
QPainterPath SuitShape(int suit) {
  // The outlines use y from -0.5 at the top to 0.5 at the bottom, and Suit scales them by the
  // height it wants. Widths differ: the diamond is 0.76 wide, the spade and the heart 1. A new
  // shape must keep to this height to match the others in size.
  QPainterPath path;
  switch (suit) {
    case 0:  // spade: an upturned heart on a stem that flares into a foot. The lobes end high
             // and the stem is broad, so that even a pip a dozen pixels high, drawn upside down
             // in the lower half of a card, still shows its stem and is not read as a heart.
      path.moveTo(0, -0.5);
      path.cubicTo(0.2, -0.32, 0.5, -0.16, 0.5, 0.05);
      path.cubicTo(0.5, 0.18, 0.4, 0.25, 0.28, 0.25);
      path.cubicTo(0.18, 0.25, 0.12, 0.2, 0.1, 0.12);
      path.cubicTo(0.1, 0.3, 0.14, 0.43, 0.25, 0.5);
      path.lineTo(-0.25, 0.5);
      path.cubicTo(-0.14, 0.43, -0.1, 0.3, -0.1, 0.12);
      path.cubicTo(-0.12, 0.2, -0.18, 0.25, -0.28, 0.25);
      path.cubicTo(-0.4, 0.25, -0.5, 0.18, -0.5, 0.05);
      path.cubicTo(-0.5, -0.16, -0.2, -0.32, 0, -0.5);
      break;
    case 1:  // heart
      path.moveTo(0, 0.5);
      path.cubicTo(-0.2, 0.3, -0.5, 0.08, -0.5, -0.19);
      path.cubicTo(-0.5, -0.39, -0.37, -0.5, -0.25, -0.5);
      path.cubicTo(-0.11, -0.5, -0.03, -0.42, 0, -0.3);
      path.cubicTo(0.03, -0.42, 0.11, -0.5, 0.25, -0.5);
      path.cubicTo(0.37, -0.5, 0.5, -0.39, 0.5, -0.19);
      path.cubicTo(0.5, 0.08, 0.2, 0.3, 0, 0.5);
      break;
    case 2:  // club: three leaves and a stem, all turning the same way so that none cuts
             // a hole in another where they overlap
      path.setFillRule(Qt::WindingFill);
      for (const QPointF leaf : {QPointF(0, -0.27), QPointF(-0.26, 0.08), QPointF(0.26, 0.08)}) {
        path.addEllipse(leaf, 0.225, 0.225);
      }
      // The leaves stop about 0.045 short of the origin, so without this small circle a gap would
      // show between them.
      path.addEllipse(QPointF(0, 0), 0.14, 0.14);
      {
        QPainterPath stem;
        stem.moveTo(-0.035, 0.05);
        stem.cubicTo(-0.04, 0.3, -0.12, 0.44, -0.2, 0.5);
        stem.lineTo(0.2, 0.5);
        stem.cubicTo(0.12, 0.44, 0.04, 0.3, 0.035, 0.05);
        stem.closeSubpath();
        QPainterPath probe;
        // The ellipse serves as a sample of the direction in which addEllipse draws, and so of the
        // direction of the leaves.
        probe.addEllipse(QPointF(0, 0), 1, 1);
        // Both run the same way round when the signed areas agree.
        auto area = [](const QPainterPath& p) {
          // Sums the cross products of neighbouring corners, which gives twice the enclosed area.
          // Its sign tells which way round the outline runs, and that is all the caller uses.
          const QPolygonF polygon = p.toFillPolygon();
          double sum = 0;
          for (qsizetype n = 0; n + 1 < polygon.size(); ++n) {
            sum += polygon[n].x() * polygon[n + 1].y() - polygon[n + 1].x() * polygon[n].y();
          }
          return sum;
        };
        // A positive product means the same direction. Otherwise the stem is reversed: with the
        // winding fill, two opposite turns add up to zero where the stem crosses a leaf, and that
        // part would stay empty.
        path.addPath(area(stem) * area(probe) > 0 ? stem : stem.toReversed());
      }
      break;
    default:  // diamond, its sides slightly drawn in
      path.moveTo(0, -0.5);
      path.quadTo(0.16, -0.2, 0.38, 0);
      path.quadTo(0.16, 0.2, 0, 0.5);
      path.quadTo(-0.16, 0.2, -0.38, 0);
      path.quadTo(-0.16, -0.2, 0, -0.5);
      break;
  }
  return path;
}

// Draws the unit shape with its middle at centre, height units high. The transforms act on the
// shape in reverse order of the calls: it is scaled, then turned about its own middle, then moved
// into place. Restore also gives the caller its pen and brush back.
void Suit(QPainter& painter, int suit, QPointF centre, double height, QColor color,
          bool upside_down = false) {
  painter.save();
  painter.translate(centre);
  if (upside_down) painter.rotate(180);
  painter.scale(height, height);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(SuitShape(suit));
  painter.restore();
}

// The gradient covers the whole picture, so on an ordinary card nothing is left of the flat colour
// Canvas filled in. It has to come before the other parts of the card.
void CardBase(QPainter& painter, const Theme& theme) {
  QLinearGradient paper(0, 0, 0, kCardHeight);
  paper.setColorAt(0, Shade(theme.card, 4));
  paper.setColorAt(1, Shade(theme.card, -10));
  painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), paper);
}

// A line one unit wide is centred on its path, so the half-unit inset makes it fill the outermost
// row and column of pixels instead of spreading over two. PaintCard and Joker call this last, to
// keep the border on top of the artwork.
void CardBorder(QPainter& painter, QColor color) {
  painter.setPen(QPen(color, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1));
}

// Rank at the top left and suit at the top right: all that shows of a card lower in a column
// is its top 25 pixels.
void CardIndex(QPainter& painter, const Theme& theme, int kind, QColor ink, const Words& words) {
  // The 10 is the one number with two digits, hence the narrower font at the same height.
  painter.setFont(Font(kind == 10 ? "DejaVu Sans Condensed" : "DejaVu Sans", 21));
  painter.setPen(ink);
  const QString rank = RankText(kind, words);
  if (kind >= board::kJackKind) FitFont(painter, rank, 40);  // a letter, not a number
  painter.drawText(QRectF(4, 0, 40, 25), Qt::AlignLeft | Qt::AlignVCenter, rank);
  // A suit 16 high centred at 12.5 reaches from 4.5 to 20.5, inside the strip that stays visible
  // in a cascade.
  Suit(painter, SuitOf(kind), QPointF(kCardWidth - 12.5, 12.5), 16, ink);
  // A hairline under the index keeps the cascade of a column easy to read.
  QColor rule = theme.card_border;
  rule.setAlpha(70);
  painter.setPen(QPen(rule, 1));
  painter.drawLine(QPointF(4, 25.5), QPointF(kCardWidth - 4, 25.5));
}

// The rank again, upside down in the bottom right corner, as on a printed card.
void BottomIndex(QPainter& painter, int kind, QColor ink, const Words& words) {
  // The origin moves to the bottom right corner and the axes turn half round, so the boxes below
  // count inwards from that corner: on a card 71 wide, the box from 2 to 14 covers x 57 to 69.
  painter.save();
  painter.translate(kCardWidth, kCardHeight);
  painter.rotate(180);
  painter.setPen(ink);
  painter.setFont(Font("DejaVu Sans Condensed", 11));
  const QString rank = RankText(kind, words);
  if (kind >= board::kJackKind) FitFont(painter, rank, 12);  // a letter, not a number
  painter.drawText(QRectF(2, 1, 12, 12), Qt::AlignCenter, rank);
  painter.restore();
}

// Pip places in the card's middle field, as (column 0..2, row in 0..1 from top to bottom).
QList<QPointF> PipPlaces(int count) {
  // Written for counts from 2 to 10. The ten is the default case, so a count outside that range
  // would also come out as ten pips; PaintCard sends jokers, court cards and aces elsewhere before
  // this is reached.
  const double l = 0, m = 1, r = 2;
  switch (count) {
    case 2:
      return {{m, 0}, {m, 1}};
    case 3:
      return {{m, 0}, {m, 0.5}, {m, 1}};
    case 4:
      return {{l, 0}, {r, 0}, {l, 1}, {r, 1}};
    case 5:
      return {{l, 0}, {r, 0}, {m, 0.5}, {l, 1}, {r, 1}};
    case 6:
      return {{l, 0}, {r, 0}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 7:
      return {{l, 0}, {r, 0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 8:
      return {{l, 0}, {r, 0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {m, 0.75}, {l, 1}, {r, 1}};
    case 9:
      return {{l, 0},       {r, 0},       {l, 1.0 / 3}, {r, 1.0 / 3}, {m, 0.5},
              {l, 2.0 / 3}, {r, 2.0 / 3}, {l, 1},       {r, 1}};
    default:
      // The two single pips stand midway between rows: 1/6 lies between 0 and 1/3, and 5/6 between
      // 2/3 and 1.
      return {{l, 0},       {r, 0},       {m, 1.0 / 6}, {l, 1.0 / 3}, {r, 1.0 / 3},
              {l, 2.0 / 3}, {r, 2.0 / 3}, {m, 5.0 / 6}, {l, 1},       {r, 1}};
  }
}

// The pips stand in the middles of pixel columns (x 19.5, 35.5, 51.5, a card being 71 wide), and
// each row is moved to the picture's nearest whole pixel, evenly above and below the middle row:
// the point of a pip, the stem and the flat foot of a spade then fill whole pixels instead of
// blurring into grey, which is what keeps a small upside-down spade from reading as a heart.
void PipField(QPainter& painter, int kind, QColor ink, int scale) {
  // The rows span y 36 to 82 with the middle at 59. Left and right margins are equal, so the
  // middle column falls on the card's centre line.
  const double left = 19.5, right = kCardWidth - 19.5, top = 36, bottom = 82;
  const double middle = (top + bottom) / 2;
  // Pips in rows below 0.55 are drawn upside down. The limit lies just past the middle, so that a
  // pip in the row at 0.5 stays upright.
  for (const QPointF& place : PipPlaces(kind)) {
    // The distance from the middle row is rounded, not y itself, since std::round takes halves
    // away from zero. Rows 0.25 and 0.75 give 47.5 and 70.5, distances of -11.5 and 11.5; at scale
    // 1 they become -12 and 12, so the pips land at 47 and 71, evenly placed. At scale 2 the
    // distances are already whole pixels and stay.
    const double y = top + place.y() * (bottom - top);
    const QPointF centre(left + place.x() * (right - left) / 2,
                         middle + std::round((y - middle) * scale) / scale);
    // Four pips to a column on the 9 and the 10 leave a little less room for each.
    Suit(painter, SuitOf(kind), centre, kind >= 9 ? 13 : 14, ink, place.y() > 0.55);
  }
}

// The ace: one large suit in a thin ring, and its two values.
void AceField(QPainter& painter, const Theme& theme, int kind, QColor ink, const Words& words) {
  // The ring has a radius of 27 about y 56 and so ends at 83, just above the box for the values,
  // which starts at 84. Moving or enlarging one of them means checking the other.
  const QPointF centre(kCardWidth / 2.0, 56);
  QColor ring = ink;
  ring.setAlpha(60);
  painter.setPen(QPen(ring, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 27, 27);
  Suit(painter, SuitOf(kind), centre, 40, ink);
  painter.setPen(Shade(theme.card, -120));
  painter.setFont(Font("DejaVu Sans", 8));
  FitFont(painter, words.ace_values, kCardWidth - 8);
  painter.drawText(QRectF(0, 84, kCardWidth, 10), Qt::AlignCenter, words.ace_values);
}

// ---- Court figures ----

// Half of a double-headed court figure, drawn upwards from the middle line of its panel
// (the origin): y runs from 0 at the middle line to -31.5 at the top of the panel, x from -29.5
// to 29.5.
void CourtHalf(QPainter& painter, const Theme& theme, int kind, QColor ink) {
  // The parts are painted from back to front: the held thing, body, arm and hand, collar, hair,
  // neck, face, headgear. Later parts hide the open ends of earlier ones, so the order cannot be
  // changed freely. The code relies on the caller for the clip and for the origin on the middle
  // line.
  const int suit = SuitOf(kind);
  const QColor line = Shade(ink, -50), trim = theme.court_trim, skin = theme.court_skin;
  const QColor hair = theme.court_hair, steel = Shade(theme.card, -45);
  const QColor leaf_green(0x3a, 0x7d, 0x44);
  const QPen outline(line, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The king and the jack hold theirs on the left, the queen on the right.
  const double side = kind == board::kQueenKind ? 1 : -1;
  const QPointF hand(side * 22.5, kind == board::kKingKind ? -5.6 : -6.5);

  // What the figure holds stands behind it: the king a sword, the queen a flower, the jack a
  // halberd.
  painter.setPen(outline);
  if (kind == board::kKingKind) {
    QPolygonF blade;
    // The blade's tip at -31 stays just inside the panel, whose top is at -31.5. Its lower end at
    // -8 disappears under the guard, drawn next from -10 to -7.8.
    blade << QPointF(-24.2, -8) << QPointF(-24.2, -27.8) << QPointF(-23, -31)
          << QPointF(-21.8, -27.8) << QPointF(-21.8, -8);
    painter.setBrush(steel);
    painter.drawPolygon(blade);
    painter.setBrush(trim);
    painter.drawRoundedRect(QRectF(-27, -10, 8, 2.2), 1, 1);
    // The pommel starts at -3.6, below the guard. The hand, painted later around y -5.6 with a
    // radius of 2.2, fills the grip between the two.
    painter.drawEllipse(QPointF(-23, -2.2), 1.4, 1.4);
  } else if (kind == board::kQueenKind) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(leaf_green, 1.2));
    QPainterPath stem;
    // The stem starts 1.6 units from the centre of the hand, whose radius is 2.2, so the hand
    // covers its lower end and seems to hold it.
    stem.moveTo(22, -5);
    stem.quadTo(25, -14, 22, -22);
    painter.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(23.5, -13);
    leaf.quadTo(26.5, -16.5, 28.5, -13);
    leaf.quadTo(25.5, -11.5, 23.5, -13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(leaf_green);
    painter.drawPath(leaf);
    painter.setPen(QPen(Shade(theme.red_ink, -50), 0.6));
    painter.setBrush(theme.red_ink);
    for (int n = 0; n < 5; ++n) {
      // Five petals, 72 degrees apart, sit on a circle of 2.6 around the flower's centre. With a
      // radius of 2.4 they overlap in the middle, where the round heart is painted over them.
      const double a = -M_PI / 2 + n * 2 * M_PI / 5;
      painter.drawEllipse(QPointF(22 + 2.6 * std::cos(a), -24.5 + 2.6 * std::sin(a)), 2.4, 2.4);
    }
    painter.setBrush(trim);
    painter.drawEllipse(QPointF(22, -24.5), 1.5, 1.5);
  } else {
    painter.setPen(QPen(hair, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs the full height of the half, from the middle line to the panel's top, so in
    // the finished card it ends at the frame and not in mid-air.
    painter.drawLine(QPointF(-23, 0), QPointF(-23, -31.5));
    painter.setPen(outline);
    painter.setBrush(steel);
    QPainterPath axe;
    // Blade and spike are two closed outlines in one path, on the left and the right of the shaft
    // at x -23.
    axe.moveTo(-23, -29);
    axe.cubicTo(-25, -30, -28.5, -28, -28.5, -23.5);
    axe.cubicTo(-26.5, -25, -25, -24.5, -23, -22.5);
    axe.closeSubpath();
    axe.moveTo(-23, -28.5);
    axe.lineTo(-19, -26.5);
    axe.lineTo(-23, -25.5);
    axe.closeSubpath();
    painter.drawPath(axe);
  }

  // The body in the suit's colour, from broad shoulders to the waist at the middle line, braided
  // down the front, with the suit on the breast.
  painter.setPen(outline);
  QPainterPath body;
  // The body goes one unit past the middle line. The clip in CourtField cuts that off, which
  // leaves no sliver of background between the two halves.
  body.moveTo(-14, 1);
  body.cubicTo(-17, -3, -21, -5, -21, -7.5);
  body.cubicTo(-21, -10, -15, -11.5, -7, -12);
  body.lineTo(7, -12);
  body.cubicTo(15, -11.5, 21, -10, 21, -7.5);
  body.cubicTo(21, -5, 17, -3, 14, 1);
  body.closeSubpath();
  QLinearGradient cloth(-21, 0, 21, 0);
  cloth.setColorAt(0, Shade(ink, 35));
  cloth.setColorAt(0.5, ink);
  cloth.setColorAt(1, Shade(ink, -25));
  painter.setBrush(cloth);
  painter.drawPath(body);
  painter.setBrush(trim);
  painter.drawRect(QRectF(-2.4, -11, 4.8, 12));
  painter.setPen(Qt::NoPen);
  painter.setBrush(line);
  for (double y : {-8.0, -4.5, -1.0}) painter.drawEllipse(QPointF(0, y), 0.8, 0.8);
  // The suit sits on the side away from the reaching arm, at x 10 for king and jack and at -10 for
  // the queen, or the arm would cover it. It takes the card's colour because the cloth is in the
  // suit's own.
  Suit(painter, suit, QPointF(-side * 10, -5.5), 7.5, theme.card);
  // The arm that reaches for the attribute, and the hand.
  painter.setPen(QPen(line, 5.2, Qt::SolidLine, Qt::RoundCap));
  // The arm is drawn twice along the same line: 5.2 wide in the dark line colour, then 3.6 wide in
  // the sleeve's, which leaves an edge of 0.8 on both sides, as wide as the outline pen.
  painter.drawLine(QPointF(side * 14, -9.2), hand);
  painter.setPen(QPen(Shade(ink, -30), 3.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(side * 14, -9.2), hand);
  painter.setPen(outline);
  painter.setBrush(skin);
  painter.drawEllipse(hand, 2.2, 2.2);
  if (kind == board::kKingKind) {  // an ermine collar
    painter.setBrush(theme.card);
    painter.drawRoundedRect(QRectF(-11, -13.6, 22, 4.2), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    for (double x : {-7.5, -2.5, 2.5, 7.5}) painter.drawEllipse(QPointF(x, -11.5), 0.7, 0.9);
    painter.setPen(outline);
  } else {  // a white collar
    QPolygonF collar;
    collar << QPointF(-6.5, -12) << QPointF(0, -7.8) << QPointF(6.5, -12);
    painter.setBrush(theme.card);
    painter.drawPolygon(collar);
  }

  // Hair that falls behind the head.
  painter.setBrush(hair);
  // The king has no hair here, since his beard is added after the face. The queen's hair is 7.8
  // wide to either side against 5.6 for the face, so 2.2 shows at its widest point, and it hangs
  // lower than the jack's.
  if (kind == board::kQueenKind) {
    painter.drawRoundedRect(QRectF(-7.8, -25.5, 15.6, 15.5), 6, 6);
  } else if (kind == board::kJackKind) {
    painter.drawRoundedRect(QRectF(-7.4, -23.5, 14.8, 10.5), 4, 4);
  }

  // Neck and face.
  painter.setBrush(skin);
  // The neck comes before the face so that the face covers its upper end; the neck starts at -13.8
  // and the face reaches down to -12.6.
  painter.drawRect(QRectF(-2.4, -13.8, 4.8, 2.6));
  painter.drawEllipse(QPointF(0, -19), 5.6, 6.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(line);
  painter.drawEllipse(QPointF(-2.1, -19.6), 0.7, 0.8);
  painter.drawEllipse(QPointF(2.1, -19.6), 0.7, 0.8);
  if (kind == board::kKingKind) {  // a full beard
    QPainterPath beard;
    // The beard hangs from the sides of the face and closes with a curve across it. It covers the
    // place of the mouth, which is why the mouth is drawn just for the other two.
    beard.moveTo(-5.6, -18.4);
    beard.cubicTo(-5.4, -13.6, -2.8, -11.2, 0, -11.1);
    beard.cubicTo(2.8, -11.2, 5.4, -13.6, 5.6, -18.4);
    beard.cubicTo(3.8, -15.9, -3.8, -15.9, -5.6, -18.4);
    painter.setPen(outline);
    painter.setBrush(hair);
    painter.drawPath(beard);
  } else {
    painter.setPen(QPen(theme.red_ink, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-1.1, -15.6), QPointF(1.1, -15.6));
  }
  painter.setPen(outline);

  // The headgear: a crown, a coronet, a feathered cap.
  painter.setBrush(trim);
  if (kind == board::kKingKind) {
    QPolygonF crown;
    crown << QPointF(-6.4, -23.6) << QPointF(-7.6, -30.2) << QPointF(-3.8, -27.2)
          << QPointF(0, -31.2) << QPointF(3.8, -27.2) << QPointF(7.6, -30.2) << QPointF(6.4, -23.6);
    painter.drawPolygon(crown);
    painter.setPen(Qt::NoPen);
    // The jewel takes the ink the suit does not use, so a red king wears a black-ink jewel and a
    // black king a red one. This relies on the theme's two inks being different colours.
    painter.setBrush(theme.red_ink == ink ? theme.black_ink : theme.red_ink);
    painter.drawEllipse(QPointF(0, -25.3), 1.1, 1.1);
  } else if (kind == board::kQueenKind) {
    QPolygonF coronet;
    coronet << QPointF(-6, -23.8) << QPointF(-5.6, -27.4) << QPointF(-2.8, -26) << QPointF(0, -28.8)
            << QPointF(2.8, -26) << QPointF(5.6, -27.4) << QPointF(6, -23.8);
    painter.drawPolygon(coronet);
    painter.setPen(Qt::NoPen);
    for (double x : {-5.6, 0.0, 5.6}) {
      // The pearls sit 0.6 above the coronet's points, the middle one higher because its point is.
      // Comparing x with 0 exactly is sound here, as x comes straight from the list of literals.
      painter.drawEllipse(QPointF(x, x == 0 ? -29.4 : -28), 1, 1);
    }
  } else {
    QPainterPath feather;
    feather.moveTo(3, -27);
    feather.cubicTo(8, -31.5, 14, -31.5, 20, -30.5);
    feather.cubicTo(14, -29, 8, -28, 3, -25.5);
    feather.closeSubpath();
    // On a red suit the cap is red as well, so the feather changes to the trim colour to stand
    // out. It is painted before the cap, which hides its root, and the brim goes over both.
    painter.setBrush(theme.red_ink == ink ? trim : theme.red_ink);
    painter.drawPath(feather);
    QPainterPath cap;
    cap.moveTo(-7.2, -23.2);
    cap.cubicTo(-7.4, -30, 7.4, -30, 7.2, -23.2);
    cap.closeSubpath();
    painter.setBrush(ink);
    painter.drawPath(cap);
    painter.setBrush(trim);
    painter.drawRoundedRect(QRectF(-7.6, -24.4, 15.2, 2.3), 1, 1);
  }
}

// A court card: the figure in a framed panel, once upright and once upside down.
void CourtField(QPainter& painter, const Theme& theme, int kind, QColor ink) {
  const QRectF panel(6, 28, kCardWidth - 12, 63);
  QPainterPath frame;
  frame.addRoundedRect(panel, 4, 4);
  // The panel colours are stored in the order jack, queen, king and found by the distance from the
  // jack. The kinds must therefore follow one another, and another kind here would read outside
  // the three colours.
  const QColor ground = theme.face_panel[kind - board::kJackKind];
  QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
  fill.setColorAt(0, ground);
  fill.setColorAt(0.5, Shade(ground, 14));
  fill.setColorAt(1, ground);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(frame);
  for (int half = 0; half < 2; ++half) {
    painter.save();
    // A clip is taken in the coordinates in force when it is set. The frame is measured on the
    // card, so it must be set before the painter moves to the panel's centre.
    painter.setClipPath(frame);
    painter.translate(panel.center());
    if (half) painter.rotate(180);
    // This second clip is set after the turn, so it keeps the half above the middle line in the
    // figure's own view: the upper half of the panel on the first pass, the lower on the second.
    // The panel is 59 by 63, which gives the figure x from -29.5 to 29.5 and 31.5 units of height.
    painter.setClipRect(
        QRectF(-panel.width() / 2, -panel.height() / 2, panel.width(), panel.height() / 2),
        Qt::IntersectClip);
    CourtHalf(painter, theme, kind, ink);
    painter.restore();
  }
  // The middle line and the frame are drawn once both figures are in place, to cover the edges
  // where the clips cut them off.
  painter.setPen(QPen(Shade(ink, -30), 0.8));
  painter.drawLine(QPointF(panel.left(), panel.center().y()),
                   QPointF(panel.right(), panel.center().y()));
  painter.setPen(QPen(ink, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(frame);
}

void BigRankCard(QPainter& painter, int kind, QColor ink, const Words& words) {
  const QRectF middle(6, 30, kCardWidth - 12, 60);
  QColor wash = ink;
  wash.setAlpha(28);
  painter.setPen(Qt::NoPen);
  painter.setBrush(wash);
  painter.drawRoundedRect(middle, 8, 8);
  // The ace shows its suit and its values in place of a big rank, so it returns before the text
  // below.
  if (kind == board::kAceKind) {
    QColor ring = ink;
    ring.setAlpha(70);
    painter.setPen(QPen(ring, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(middle.center().x(), 55), 22, 22);
    Suit(painter, SuitOf(kind), QPointF(middle.center().x(), 55), 34, ink);
    painter.setPen(ink);
    painter.setFont(Font("DejaVu Sans", 8));
    FitFont(painter, words.ace_values, middle.width() - 4);
    painter.drawText(QRectF(middle.left(), middle.bottom() - 12, middle.width(), 10),
                     Qt::AlignCenter, words.ace_values);
    return;
  }
  painter.setPen(ink);
  painter.setFont(Font(kind == 10 ? "DejaVu Sans Condensed" : "DejaVu Sans", 40));
  const QString rank = RankText(kind, words);
  if (kind >= board::kJackKind)
    FitFont(painter, rank, middle.width() - 4);  // a letter, not a number
  // Raising the top of the box by 10 moves its centre up by 5, from 60 to 55, where the ace has
  // its suit. That leaves room for the small suit, which covers y 74 to 86.
  painter.drawText(middle.adjusted(0, -10, 0, 0), Qt::AlignCenter, rank);
  Suit(painter, SuitOf(kind), QPointF(middle.center().x(), middle.bottom() - 10), 12, ink);
}

// The joker does without CardBase and CardIndex: it has no suit, and its name in the top band
// stands where other cards have their index.
QImage Joker(const Theme& theme, int scale, const Words& words) {
  QImage image = Canvas(kCardWidth, kCardHeight, theme.card, scale);
  QPainter painter(&image);
  Prepare(painter, scale);
  QLinearGradient sky(0, 0, kCardWidth, kCardHeight);
  sky.setColorAt(0, theme.joker_from);
  sky.setColorAt(1, theme.joker_to);
  painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), sky);
  // Rays from the star, so the card cannot be taken for any other.
  const QPointF centre(kCardWidth / 2.0, 58);
  painter.setPen(Qt::NoPen);
  QColor ray = theme.joker_star;
  ray.setAlpha(55);
  painter.setBrush(ray);
  for (int n = 0; n < 12; ++n) {
    // Twelve rays, 30 degrees apart, are about 16.4 degrees wide, which leaves gaps of 13.6. Their
    // length of 90 takes them past the furthest corner, about 68 from the centre, so their ends
    // are cut off by the picture's edge and do not show.
    const double a = n * M_PI / 6, spread = M_PI / 22;
    QPolygonF wedge;
    wedge << centre << centre + QPointF(90 * std::cos(a - spread), 90 * std::sin(a - spread))
          << centre + QPointF(90 * std::cos(a + spread), 90 * std::sin(a + spread));
    painter.drawPolygon(wedge);
  }
  // The top band: what shows of the joker lower in a column.
  painter.fillRect(QRectF(0, 0, kCardWidth, 25), QColor(0, 0, 0, 90));
  painter.setFont(Font("DejaVu Sans", 12));
  FitFont(painter, words.joker, kCardWidth - 6);
  ShadowedText(painter, QRectF(0, 0, kCardWidth, 25), words.joker, theme.joker_star,
               QColor(0, 0, 0, 160));
  painter.setBrush(theme.joker_star);
  painter.setPen(QPen(Shade(theme.joker_star, -90), 1.5));
  // With an outer radius of 29 about y 58 the star's top is at 29, clear of the band that ends at
  // 25.
  FivePointStar(painter, centre, 29, 12.5);
  painter.setFont(Font("DejaVu Sans", 15));
  painter.setPen(Shade(theme.joker_to, -40));
  painter.drawText(QRectF(centre.x() - 15, centre.y() - 8, 30, 18), Qt::AlignCenter,
                   QStringLiteral("21"));
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.joker_star);
  for (int n = -1; n <= 1; ++n)
    FivePointStar(painter, QPointF(kCardWidth / 2.0 + 14 * n, 88), 4, 1.8);
  CardBorder(painter, theme.card_border);
  return image;
}

// ---- Marks --------------------------------------------------------------------------------

QImage MarkPlate(const Theme& theme, QColor from, QColor to, QColor border, int scale) {
  // The rounded plate leaves the corners of the picture in the rail colour. PaintField paints the
  // strip behind the marks in that same flat colour, so a mark drawn on the board shows no
  // rectangle around its plate.
  QImage image = Canvas(kMarkWidth, kMarkHeight, theme.rail, scale);
  QPainter painter(&image);
  Prepare(painter, scale);
  const QRectF plate(4, 5, kMarkWidth - 8, kMarkHeight - 10);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  // The shadow lies 2 units lower and is painted first, so just its lower edge shows. The plate
  // ends 5 units above the picture's bottom, which leaves the shadow room.
  painter.drawRoundedRect(plate.translated(0, 2), 11, 11);
  QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
  fill.setColorAt(0, from);
  fill.setColorAt(1, to);
  painter.setBrush(fill);
  painter.setPen(QPen(border, 2));
  painter.drawRoundedRect(plate, 11, 11);
  return image;
}

// ---- Table --------------------------------------------------------------------------------

void Noise(QImage& image, const QRect& area, int amount, std::mt19937& random) {
  // Both limits are included: an amount of 3 gives whole numbers from -3 to 3.
  std::uniform_int_distribution<int> delta(-amount, amount);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // The cast holds for images with 32-bit pixels, such as those from Canvas.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      // One number is used for the three colours of a pixel, so the grain changes its brightness
      // and not its tint, except where a channel meets 0 or 255. Pixels are visited row by row, so
      // a generator with the same seed repeats the same grain for the same area.
      const int d = delta(random);
      const QRgb p = line[x];
      line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                     qBound(0, qBlue(p) + d, 255));
    }
  }
}

}  // namespace

// Chooses the layout by kind first and by the theme's style second. Court cards are tested before
// the style, so both styles share the figures, and the ace of the big-rank style is handled inside
// BigRankCard. The corner index at the bottom belongs to the pip style's numbers and aces.
QImage PaintCard(const Theme& theme, int kind, int scale, const Words& words) {
  if (kind == board::kJokerKind) return Joker(theme, scale, words);
  QImage image = Canvas(kCardWidth, kCardHeight, theme.card, scale);
  QPainter painter(&image);
  Prepare(painter, scale);
  CardBase(painter, theme);
  const QColor ink = IsRedSuit(SuitOf(kind)) ? theme.red_ink : theme.black_ink;
  CardIndex(painter, theme, kind, ink, words);
  if (kind >= board::kJackKind && kind <= board::kKingKind) {
    CourtField(painter, theme, kind, ink);
  } else if (theme.card_style == CardStyle::kBigRank) {
    BigRankCard(painter, kind, ink, words);
  } else if (kind == board::kAceKind) {
    AceField(painter, theme, kind, ink, words);
    BottomIndex(painter, kind, ink, words);
  } else {
    PipField(painter, kind, ink, scale);
    BottomIndex(painter, kind, ink, words);
  }
  CardBorder(painter, theme.card_border);
  return image;
}

// A negative number of points asks for the locked plate with its word; otherwise the number
// chooses the colours. 0 is dimmed, 21 gets the winning colours, 17 to 20 the warning ones, and
// lower numbers the plain plate.
QImage PaintMark(const Theme& theme, int points, int scale, const Words& words) {
  if (points < 0) {
    QImage image = MarkPlate(theme, Shade(theme.locked_plate, 25), theme.locked_plate,
                             theme.locked_border, scale);
    QPainter painter(&image);
    Prepare(painter, scale);
    Padlock(painter, QRectF(kMarkWidth / 2.0 - 10, 8, 20, 24), theme.locked_text,
            theme.locked_plate);
    painter.setFont(Font("DejaVu Sans", 11));
    FitFont(painter, words.bust, kMarkWidth - 12);
    ShadowedText(painter, QRectF(0, 31, kMarkWidth, 16), words.bust, theme.locked_text,
                 QColor(0, 0, 0, 140));
    return image;
  }
  QColor border = theme.plate_border, text = theme.plate_text;
  QColor from = Shade(theme.plate, 22), to = theme.plate;
  if (points == 0) {
    text = theme.plate_dim;
  } else if (points == 21) {
    from = theme.win_from;
    to = theme.win_to;
    border = Shade(theme.win_from, 40);
    text = theme.win_text;
  } else if (points >= 17) {
    border = theme.warn_border;
    text = theme.warn_text;
  }
  QImage image = MarkPlate(theme, from, to, border, scale);
  // MarkPlate's own painter ended when it returned, so the scale has to be set again; without it
  // the number would come out at single size in a double-size picture.
  QPainter painter(&image);
  Prepare(painter, scale);
  if (points == 21) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.win_text);
    FivePointStar(painter, QPointF(16, 28), 7, 3);
    FivePointStar(painter, QPointF(kMarkWidth - 16, 28), 7, 3);
  }
  painter.setFont(Font("DejaVu Sans", 31));
  // The shadow is weaker on 21, where both themes put dark text on a light plate; elsewhere the
  // text is light on dark and takes the stronger one.
  ShadowedText(painter, QRectF(0, 3, kMarkWidth, kMarkHeight - 6), QString::number(points), text,
               QColor(0, 0, 0, points == 21 ? 60 : 150));
  return image;
}

QImage PaintLockCard(const Theme& theme, int scale, const Words& words) {
  QImage image = Canvas(kCardWidth, kCardHeight, theme.lock_card, scale);
  QPainter painter(&image);
  Prepare(painter, scale);
  painter.setPen(QPen(theme.lock_stripe, 5));
  // Keeps the stripes below the top 25 units, which belong to the band. The clip is lifted again
  // before the band is filled, since it would hide the band completely.
  painter.setClipRect(QRect(0, 25, kCardWidth, kCardHeight - 25));
  // The stripes rise from the bottom edge to the right, as far across as up. The first must start
  // a full card height to the left, or the upper left would stay bare. A pen of 5 at this slant
  // covers about 7 units across, half of the step of 14.
  for (int x = -kCardHeight; x < kCardWidth; x += 14) {
    painter.drawLine(QPointF(x, kCardHeight), QPointF(x + kCardHeight, 0));
  }
  painter.setClipping(false);
  // The band shows on every locked card of the cascade.
  painter.fillRect(QRectF(0, 0, kCardWidth, 25), theme.lock_band);
  Padlock(painter, QRectF(5, 4, 13, 17), theme.locked_text, theme.lock_band);
  painter.setFont(Font("DejaVu Sans", 10));
  // On a card 71 wide the word has 49 units, from x 20 beside the small lock to 69.
  FitFont(painter, words.locked, kCardWidth - 22);
  ShadowedText(painter, QRectF(20, 0, kCardWidth - 22, 25), words.locked, theme.locked_text,
               QColor(0, 0, 0, 140));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawEllipse(QPointF(kCardWidth / 2.0, 61), 23, 23);
  Padlock(painter, QRectF(kCardWidth / 2.0 - 13, 44, 26, 32), theme.locked_text, theme.lock_card);
  painter.setPen(QPen(Shade(theme.lock_band, -30), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1));
  return image;
}

QImage PaintField(const Theme& theme, int scale, const Words& words) {
  QImage image = Canvas(kFieldWidth, kFieldHeight, theme.felt, scale);
  {
    // The block ends this painter before Noise changes the pixels directly; another one is opened
    // on the grained picture afterwards.
    QPainter painter(&image);
    Prepare(painter, scale);
    QRadialGradient vignette(kFieldWidth / 2.0, kFieldHeight * 0.6, kFieldWidth * 0.62);
    vignette.setColorAt(0, theme.felt);
    vignette.setColorAt(1, theme.felt_edge);
    painter.fillRect(QRectF(0, 0, kFieldWidth, kFieldHeight), vignette);
  }
  // The same table on every build. The grain is per pixel of the picture; the stars come from a
  // generator of their own so that they fall in the same places at every scale.
  std::mt19937 grain(21), random(2121);
  // The grain goes on before the bars and panels. The rail strip painted later thus stays one flat
  // colour, which the corners of the marks need. At scale 2 this takes four times as many random
  // numbers as at scale 1.
  Noise(image, image.rect(), 3, grain);

  QPainter painter(&image);
  Prepare(painter, scale);
  if (theme.stars) {
    // The stars start at y 116, the lower edge of the strip for the marks, and use the same units
    // at both scales.
    std::uniform_real_distribution<double> x(0, kFieldWidth), y(116, kFieldHeight);
    std::uniform_int_distribution<int> alpha(40, 150);
    for (int n = 0; n < 90; ++n) {
      QColor star = theme.accent;
      // The stars share one generator in turn, so taking one more number for a star would shift
      // those that follow.
      star.setAlpha(alpha(random));
      painter.setPen(Qt::NoPen);
      painter.setBrush(star);
      painter.drawEllipse(QPointF(x(random), y(random)), 0.8, 0.8);
    }
  }

  // The bar behind the gauge, the clock and the score.
  QLinearGradient band(0, 0, 0, 50);
  band.setColorAt(0, Shade(theme.top_band, 14));
  band.setColorAt(1, theme.top_band);
  painter.fillRect(QRect(0, 0, kFieldWidth, 50), band);
  painter.fillRect(QRect(0, 50, kFieldWidth, 1), Shade(theme.top_band, -25));
  painter.fillRect(QRect(0, 51, kFieldWidth, 1), Shade(theme.felt, 30));
  painter.setPen(QPen(Shade(theme.top_band, -35), 1));
  painter.setBrush(Shade(theme.top_band, -30));
  painter.drawRoundedRect(QRectF(7.5, 7.5, 226, 40), 6, 6);    // around the gauge at 11, 11
  painter.drawRoundedRect(QRectF(290.5, 5.5, 189, 42), 8, 8);  // behind the score
  painter.setFont(Font("DejaVu Sans", 9));
  painter.setPen(theme.accent);
  FitFont(painter, words.score, 60);
  painter.drawText(QRectF(297, 8, 60, 12), Qt::AlignLeft | Qt::AlignVCenter, words.score);

  // The four suits between the gauge and the score.
  QColor suit = theme.accent;
  suit.setAlpha(150);
  // The suits are centred at x 244, 256.5, 269 and 281.5. At 9 units high they stay between the
  // gauge's box, which ends at 233.5, and the score's, which starts at 290.5.
  for (int n = 0; n < 4; ++n) Suit(painter, n, QPointF(244 + n * 12.5, 27), 9, suit);

  // The flat strip behind the column marks: the marks' corners are painted in the same colour.
  painter.fillRect(QRect(100, 52, kFieldWidth - 100, 64), theme.rail);
  painter.fillRect(QRect(100, 116, kFieldWidth - 100, 1), Shade(theme.rail, -20));
  painter.fillRect(QRect(100, 117, kFieldWidth - 100, 1), Shade(theme.felt, 25));
  // The left edge is 65 high, one more than the strip, so that it meets the dark line under it at
  // the corner.
  painter.fillRect(QRect(99, 52, 1, 65), Shade(theme.rail, -20));

  // The left panel: the dealt card above, the count of cards left below.
  QColor panel = theme.felt_edge;
  panel.setAlpha(170);
  QColor rim = theme.outline;
  painter.setBrush(panel);
  painter.setPen(QPen(rim, 1));
  painter.drawRoundedRect(QRectF(7.5, 57.5, 83, 264), 8, 8);
  QColor slot = theme.outline;
  // The dashed lines get half the outline's alpha, for example 55 from 110, and so stay fainter
  // than the solid frames. The same colour is used again in the columns.
  slot.setAlpha(slot.alpha() / 2);
  painter.setPen(QPen(slot, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(16.5, 64.5, 72, 97), 4, 4);  // the dealt card at 17, 65
  painter.setFont(Font("DejaVu Sans", 9));
  painter.setPen(theme.accent);
  FitFont(painter, words.card, 80);
  painter.drawText(QRectF(8, 166, 82, 14), Qt::AlignCenter, words.card);
  painter.setPen(QPen(rim, 1));
  painter.drawLine(QPointF(18, 186.5), QPointF(80, 186.5));
  // Set anew because FitFont may have shrunk the font for the word above, and this one should
  // start from the full size.
  painter.setFont(Font("DejaVu Sans", 9));
  FitFont(painter, words.deck, 80);
  painter.drawText(QRectF(8, 300, 82, 14), Qt::AlignCenter, words.deck);

  // The four columns: an outline around where the cascade of five cards falls.
  for (int c = 0; c < 4; ++c) {
    // The board counts columns from 1 and this loop from 0, hence c + 1 here and in the number
    // drawn below.
    const double left = board::ColumnLeft(c + 1) + 1, top = kFirstSlotTop + 5;
    // Four steps down is the top of the fifth slot. Adding half of the slot's height plus 96 gives
    // the lower edge of a box 96 high that is centred in that slot.
    const double bottom = kFirstSlotTop + 4 * kSlotStep + (kSlotBoxHeight + 96) / 2.0;
    QColor fill = theme.felt_edge;
    fill.setAlpha(80);
    painter.setBrush(fill);
    painter.setPen(QPen(theme.outline, 1));
    // The frame stands 3.5 units clear of the cascade above and below, which is why 7 is added to
    // its height.
    painter.drawRoundedRect(QRectF(left - 3.5, top - 3.5, kSlotBoxWidth - 2 + 6, bottom - top + 7),
                            7, 7);
    painter.setPen(QPen(slot, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < 5; ++row) {
      // The lines are one step apart, as the slots are. The extra half unit puts a line of width 1
      // on one whole row of pixels instead of across two.
      const double y = top + row * kSlotStep + 0.5;
      painter.drawLine(QPointF(left + 6, y), QPointF(left + kSlotBoxWidth - 8, y));
    }
    painter.setFont(Font("DejaVu Sans", 10));
    QColor number = theme.outline;
    painter.setPen(number);
    painter.drawText(QRectF(left, top + 4 * kSlotStep + 30, kSlotBoxWidth - 2, 40), Qt::AlignCenter,
                     QString::number(c + 1));
  }

  painter.setFont(Font("DejaVu Serif", 13));
  ShadowedText(painter, QRectF(0, 326, 99, 20), QStringLiteral("VIMBO 21"), theme.accent,
               QColor(0, 0, 0, 120));
  return image;
}

// The words before translation. PaintSkin paints with these first and compares a language's
// picture with the result, to see whether that language needs a file of its own. They are built on
// the first call, and the reference stays good until the program ends.
const Words& OwnWords() {
  static const Words words = [] {
    const board::SkinWords& own = board::kOwnSkinWords;
    auto text = [](const char* word) { return QString::fromUtf8(word); };
    // Words is filled by position, so the order must follow its fields; BoardWords in
    // tools/paint_skins.cc lists them in the same order and has to change together with this.
    return Words{text(own.score), text(own.card), text(own.deck),  text(own.jack),
                 text(own.queen), text(own.king), text(own.ace),   text(own.ace_values),
                 text(own.joker), text(own.bust), text(own.locked)};
  }();
  return words;
}

// The theme is built once and handed out by reference. The extension goes into the file names and
// the format to the image writer, so the two must agree. The outline carries an alpha of its own,
// 110, which lets the felt show through, while the other colours are opaque. The last five, from
// time on, are not painted but written to color.ini.
const Theme& ClassicTheme() {
  static const Theme theme = {
      .name = QString::fromUtf8(board::kClassicSkinName),
      .folder = "classic",
      .ext = "png",
      .format = "png",
      .card_style = CardStyle::kPips,
      .stars = false,
      .felt = QColor(0x23, 0x7a, 0x43),
      .felt_edge = QColor(0x12, 0x4a, 0x27),
      .top_band = QColor(0x16, 0x3a, 0x22),
      .rail = QColor(0x18, 0x55, 0x2f),
      .outline = QColor(0x9c, 0xd0, 0xa8, 110),
      .accent = QColor(0xe3, 0xc8, 0x6e),
      .card = QColor(0xfb, 0xfa, 0xf4),
      .card_border = QColor(0x6b, 0x6b, 0x66),
      .red_ink = QColor(0xc4, 0x1e, 0x2a),
      .black_ink = QColor(0x1c, 0x1c, 0x22),
      .face_panel = {QColor(0xd9, 0xe8, 0xf5), QColor(0xf7, 0xdd, 0xe2), QColor(0xf6, 0xe7, 0xb8)},
      .court_trim = QColor(0xe0, 0xa8, 0x2e),
      .court_skin = QColor(0xf6, 0xd5, 0xb3),
      .court_hair = QColor(0x6b, 0x3f, 0x1d),
      .joker_from = QColor(0x6a, 0x1b, 0x9a),
      .joker_to = QColor(0xe6, 0x4a, 0x19),
      .joker_star = QColor(0xff, 0xd7, 0x40),
      .plate = QColor(0x0e, 0x33, 0x1c),
      .plate_border = QColor(0xc9, 0xa9, 0x4a),
      .plate_text = QColor(0xf6, 0xef, 0xd2),
      .plate_dim = QColor(0x7f, 0xa5, 0x8b),
      .warn_border = QColor(0xf0, 0x9a, 0x2a),
      .warn_text = QColor(0xff, 0xcf, 0x7a),
      .win_from = QColor(0xff, 0xe0, 0x7a),
      .win_to = QColor(0xc8, 0x93, 0x22),
      .win_text = QColor(0x3b, 0x24, 0x00),
      .locked_plate = QColor(0x7a, 0x12, 0x16),
      .locked_border = QColor(0xff, 0x5a, 0x4e),
      .locked_text = QColor(0xff, 0xf1, 0xe8),
      .lock_card = QColor(0x4a, 0x4d, 0x52),
      .lock_stripe = QColor(0x5a, 0x5e, 0x64),
      .lock_band = QColor(0xa3, 0x18, 0x1f),
      .time = QColor(0xff, 0xfb, 0xea),
      .point = QColor(0xff, 0xe0, 0x82),
      .amount_cards = QColor(0xff, 0xff, 0xff),
      .progress_back = QColor(0x0b, 0x2c, 0x17),
      .progress_front = QColor(0x8f, 0x63, 0x10),
  };
  return theme;
}

// This theme switches on the other branches: big ranks in place of pips, stars on the felt, and
// BMP files. Its two inks are a magenta and a dark blue, so red_ink and black_ink stand for the
// inks of the two suit colours and not for literal red and black.
const Theme& MidnightTheme() {
  static const Theme theme = {
      .name = QString::fromUtf8(board::kMidnightSkinName),
      .folder = "midnight",
      .ext = "bmp",
      .format = "bmp",
      .card_style = CardStyle::kBigRank,
      .stars = true,
      .felt = QColor(0x1d, 0x27, 0x5c),
      .felt_edge = QColor(0x0a, 0x0e, 0x2b),
      .top_band = QColor(0x0b, 0x10, 0x2e),
      .rail = QColor(0x12, 0x19, 0x42),
      .outline = QColor(0x6f, 0xd6, 0xf0, 120),
      .accent = QColor(0x8f, 0xe3, 0xf7),
      .card = QColor(0xf4, 0xf1, 0xea),
      .card_border = QColor(0x2c, 0x34, 0x66),
      .red_ink = QColor(0xc2, 0x18, 0x5b),
      .black_ink = QColor(0x1a, 0x2a, 0x6c),
      .face_panel = {QColor(0xcf, 0xf0, 0xf7), QColor(0xf8, 0xd6, 0xe6), QColor(0xde, 0xd8, 0xfa)},
      .court_trim = QColor(0x3c, 0xc8, 0xe4),
      .court_skin = QColor(0xf3, 0xdc, 0xd2),
      .court_hair = QColor(0x2a, 0x22, 0x4e),
      .joker_from = QColor(0x0f, 0x8f, 0xb0),
      .joker_to = QColor(0xb0, 0x1f, 0x8a),
      .joker_star = QColor(0xff, 0xf3, 0x8a),
      .plate = QColor(0x0b, 0x10, 0x2e),
      .plate_border = QColor(0x39, 0xc6, 0xe0),
      .plate_text = QColor(0xe2, 0xf8, 0xff),
      .plate_dim = QColor(0x5a, 0x6f, 0xa8),
      .warn_border = QColor(0xff, 0x5c, 0xb4),
      .warn_text = QColor(0xff, 0xb3, 0xdc),
      .win_from = QColor(0x8f, 0xf7, 0xff),
      .win_to = QColor(0x18, 0xa4, 0xc8),
      .win_text = QColor(0x06, 0x1c, 0x3a),
      .locked_plate = QColor(0x5c, 0x0c, 0x3c),
      .locked_border = QColor(0xff, 0x4f, 0x8b),
      .locked_text = QColor(0xff, 0xe8, 0xf2),
      .lock_card = QColor(0x26, 0x1c, 0x3e),
      .lock_stripe = QColor(0x33, 0x27, 0x52),
      .lock_band = QColor(0x9c, 0x14, 0x5c),
      .time = QColor(0xf2, 0xfb, 0xff),
      .point = QColor(0x8f, 0xf7, 0xff),
      .amount_cards = QColor(0xe2, 0xf8, 0xff),
      .progress_back = QColor(0x06, 0x0a, 0x20),
      .progress_front = QColor(0x0e, 0x72, 0x99),
  };
  return theme;
}

}  // namespace skin_art
