// vimbo21-skinsheet FILE.skn OUT.png: a review sheet of a skin, loaded the way the game loads
// it: a board laid out as the window lays it out, in the middle of a game, and below it every
// one of the 38 pictures with its file name.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "imaging/picture_bank.h"
#include "skins/skin.h"

namespace {

QColor FromColorNumber(std::uint32_t number) {
  return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QFont LabelFont(int pixels) {
  QFont font(QStringLiteral("Times New Roman"));  // fontconfig gives Liberation Serif
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A picture element: natural size, centred in its box or at its top left, cut at the box.
void Element(QPainter& painter, const TBitmapPlus& bitmap, QRect box, bool centred) {
  if (bitmap.isEmpty()) return;
  painter.save();
  painter.setClipRect(box);
  const QPoint at = centred ? box.topLeft() + QPoint((box.width() - bitmap.width()) / 2,
                                                     (box.height() - bitmap.height()) / 2)
                            : box.topLeft();
  painter.drawImage(at, bitmap.image());
  painter.restore();
}

void Board(QPainter& painter, QPoint origin, const PictureBank& bank,
           const skins::SkinColors& colors) {
  painter.save();
  painter.translate(origin);
  painter.setClipRect(QRect(0, 0, 486, 350));
  painter.fillRect(QRect(0, 0, 486, 350), QColor(0xF0, 0xF0, 0xF0));
  Element(painter, bank[0], QRect(0, 0, 486, 350), false);
  // The gauge, 108 of 180 seconds used.
  painter.fillRect(QRect(11, 11, 219, 33), FromColorNumber(colors.progress_back));
  painter.fillRect(QRect(11, 11, 219 * 60 / 100, 33), FromColorNumber(colors.progress_front));
  // Columns: 10 and 7 (17); five cards (2+3+4+5+6 = 20); a locked column of three; К and Т (21).
  const int column_left[4] = {114, 209, 304, 399};
  const std::vector<std::vector<int>> cards = {{10, 7}, {2, 3, 4, 5, 6}, {37, 37, 37}, {13, 14}};
  const int marks[4] = {17 + 14, 20 + 14, 36, 21 + 14};
  for (int c = 0; c < 4; ++c) {
    for (std::size_t row = 0; row < cards[c].size(); ++row) {
      const int entry = cards[c][row] == 37 ? 37 : cards[c][row] - 1;
      Element(painter, bank[entry], QRect(column_left[c], 126 + 25 * int(row), 73, 107), true);
    }
  }
  Element(painter, bank[14], QRect(16, 60, 73, 107), true);  // the joker dealt
  painter.setFont(LabelFont(53));
  painter.setPen(FromColorNumber(colors.amount_cards));
  painter.drawText(QRect(15, 232, 74, 72), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("27"));
  for (int c = 0; c < 4; ++c) {
    Element(painter, bank[marks[c]], QRect(106 + 95 * c, 54, 89, 56), false);
  }
  painter.setFont(LabelFont(35));
  painter.setPen(FromColorNumber(colors.point));
  painter.drawText(QRect(271, 7, 200, 40), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("12450"));
  painter.setPen(FromColorNumber(colors.time));
  painter.drawText(QRect(89, 7, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1:12"));
  painter.restore();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE.skn OUT.png\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const auto descriptor = skins::ReadDescriptor(path);
  if (!descriptor) {
    std::fprintf(stderr, "%s: not a descriptor\n", path.c_str());
    return 1;
  }
  PictureBank bank;
  const skins::SkinColors colors = LoadSkinPictures(bank, folder, *descriptor);
  const std::vector<std::string> names = skins::PictureFileNames(descriptor->ext);

  const int cell_w = 98, cell_h = 134, per_row = 11, margin = 12;
  const int rows = (skins::kPictureCount - 1 + per_row - 1) / per_row;
  QImage sheet(margin * 2 + per_row * cell_w, margin * 3 + 350 + rows * cell_h,
               QImage::Format_RGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter painter(&sheet);
  Board(painter, QPoint(margin, margin), bank, colors);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
  for (std::size_t n = 1; n < bank.size(); ++n) {
    const int cell = int(n) - 1;
    const QPoint at(margin + cell % per_row * cell_w, margin * 2 + 350 + cell / per_row * cell_h);
    Element(painter, bank[n], QRect(at, QSize(cell_w - 4, 107)), true);
    painter.setPen(Qt::white);
    painter.drawText(QRect(at.x(), at.y() + 107, cell_w - 4, 26), Qt::AlignCenter,
                     QString::fromStdString(names[n]) + "\n" + QString::number(bank[n].width()) +
                         "×" + QString::number(bank[n].height()) + ", " +
                         QString::number(bank[n].depth()) + " бит");
  }
  painter.end();
  return sheet.save(QFile::decodeName(argv[2])) ? 0 : 1;
}
