// vimbo21-skinsheet FILE.skn OUT.png: a review sheet of a skin, loaded the way the game loads
// it: a board laid out as the window lays it out, in the middle of a game, and below it every
// one of the 38 pictures with its file name.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "board/board.h"
#include "imaging/color.h"
#include "imaging/picture_bank.h"
#include "skins/descriptor.h"
#include "skins/skin_paths.h"

namespace {

using imaging::ColorFromNumber;

QRect Rect(board::Box box) { return QRect(box.left, box.top, box.width, box.height); }

QFont LabelFont(int pixels) {
  QFont font(QStringLiteral("Times New Roman"));  // fontconfig gives Liberation Serif
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A picture element: natural size, centred in its box or at its top left, cut at the box.
void Element(QPainter& painter, const imaging::Picture& bitmap, QRect box, bool centred) {
  if (bitmap.empty()) return;
  painter.save();
  painter.setClipRect(box);
  const QPoint at = centred ? box.topLeft() + QPoint((box.width() - bitmap.width()) / 2,
                                                     (box.height() - bitmap.height()) / 2)
                            : box.topLeft();
  painter.drawImage(at, bitmap.image());
  painter.restore();
}

void Board(QPainter& painter, QPoint origin, const imaging::PictureBank& bank,
           const skins::SkinColors& colors) {
  painter.save();
  painter.translate(origin);
  const QRect client(0, 0, board::kWidth, board::kHeight);
  painter.setClipRect(client);
  painter.fillRect(client, QColor(0xF0, 0xF0, 0xF0));
  Element(painter, bank[board::kBackgroundPicture], client, false);
  // The time bar, 108 of 180 seconds used.
  QRect bar = Rect(board::kTimeBarBox);
  painter.fillRect(bar, ColorFromNumber(colors.progress_back));
  bar.setWidth(bar.width() * 60 / 100);
  painter.fillRect(bar, ColorFromNumber(colors.progress_front));
  // Columns: 10 and 7 (17); five cards (2+3+4+5+6 = 20); a locked column of three; К and Т (21).
  constexpr int kLocked = -1;
  const std::vector<std::vector<int>> cards = {
      {10, 7}, {2, 3, 4, 5, 6}, {kLocked, kLocked, kLocked}, {13, 14}};
  const int marks[4] = {board::MarkPicture(17), board::MarkPicture(20), board::kLockedMarkPicture,
                        board::MarkPicture(21)};
  for (int c = 0; c < 4; ++c) {
    for (std::size_t row = 0; row < cards[c].size(); ++row) {
      const int kind = cards[c][row];
      const int entry = kind == kLocked ? board::kLockPicture : board::CardPicture(kind);
      Element(painter, bank[entry], Rect(board::CardSlot(c + 1, int(row) + 1)), true);
    }
  }
  // The joker dealt.
  Element(painter, bank[board::CardPicture(board::kJokerKind)], Rect(board::kCurrentCardBox), true);
  painter.setFont(LabelFont(board::kCardsLeftPixels));
  painter.setPen(ColorFromNumber(colors.amount_cards));
  painter.drawText(Rect(board::kCardsLeftBox), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("27"));
  for (int c = 0; c < 4; ++c) {
    Element(painter, bank[marks[c]], Rect(board::ColumnMark(c + 1)), false);
  }
  painter.setFont(LabelFont(board::kScorePixels));
  painter.setPen(ColorFromNumber(colors.point));
  painter.drawText(QRect(board::kScoreRightEdge - 200, board::kScoreTop, 200, 40),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("12450"));
  painter.setPen(ColorFromNumber(colors.time));
  painter.drawText(QRect(board::kTimeLeftEdge, board::kTimeTop, 200, 40),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1:12"));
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
  const std::string folder = skins::FolderOf(path);
  const auto descriptor = skins::ReadDescriptor(path).descriptor;
  if (!descriptor) {
    std::fprintf(stderr, "%s: not a descriptor\n", path.c_str());
    return 1;
  }
  imaging::PictureBank bank;
  const skins::SkinColors colors = imaging::LoadSkinPictures(bank, folder, *descriptor);
  const std::vector<std::string> names = skins::PictureFileNames(descriptor->ext);

  const int cell_w = 98, cell_h = 134, per_row = 11, margin = 12;
  const int rows = (board::kPictureCount - 1 + per_row - 1) / per_row;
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
