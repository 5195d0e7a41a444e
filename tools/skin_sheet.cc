// vimbo21-skinsheet FILE.skn OUT.png [--double]: a review sheet of a skin, loaded the way the
// game loads it: a board laid out as the window lays it out, in the middle of a game, and below it
// every one of the 38 pictures with its file name. With --double the sheet is twice the size and
// shows the skin's double-size pictures "<name>@2x.<ext>" instead, as a screen of double density
// would.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <cstdio>
#include <string_view>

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

// The pictures as drawn: a double-size picture carries a device pixel ratio of 2, so that it
// takes the room of its plain twin on the sheet and shows all of its pixels.
using Pictures = std::array<QImage, board::kPictureCount>;

// A picture element: natural size, centred in its box or at its top left, cut at the box.
void Element(QPainter& painter, const QImage& bitmap, QRect box, bool centred) {
  if (bitmap.isNull()) return;
  painter.save();
  painter.setClipRect(box);
  const QSize size = bitmap.deviceIndependentSize().toSize();
  const QPoint at = centred ? box.topLeft() + QPoint((box.width() - size.width()) / 2,
                                                     (box.height() - size.height()) / 2)
                            : box.topLeft();
  painter.drawImage(at, bitmap);
  painter.restore();
}

void Board(QPainter& painter, QPoint origin, const Pictures& bank,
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
  const bool double_size = argc == 4 && std::string_view(argv[3]) == "--double";
  if (argc != 3 && !double_size) {
    std::fprintf(stderr, "usage: %s FILE.skn OUT.png [--double]\n", argv[0]);
    return 2;
  }
  const int scale = double_size ? 2 : 1;
  const std::string path = argv[1];
  const std::string folder = skins::DescriptorFolderWithSlash(path);
  const auto descriptor = skins::ReadDescriptor(path).descriptor;
  if (!descriptor) {
    std::fprintf(stderr, "%s: not a descriptor\n", path.c_str());
    return 1;
  }
  imaging::PictureBank bank;
  const skins::SkinColors colors = imaging::LoadSkinPictures(bank, folder, *descriptor);
  std::vector<std::string> names = skins::PictureFileNames(descriptor->ext);
  if (double_size) {
    for (std::size_t n = 0; n < names.size(); ++n) {
      const std::size_t dot = names[n].rfind('.');
      names[n] = names[n].substr(0, dot) + "@2x" + names[n].substr(dot);
      const std::string file = skins::SkinFilePath(folder, descriptor->folder, names[n]);
      imaging::LoadPictureFile(bank[n], QFile::decodeName(file.c_str()));
    }
  }
  Pictures pictures;
  for (std::size_t n = 0; n < bank.size(); ++n) {
    pictures[n] = bank[n].image();
    pictures[n].setDevicePixelRatio(scale);
  }

  const int cell_w = 98, cell_h = 134, per_row = 11, margin = 12;
  const int rows = (board::kPictureCount - 1 + per_row - 1) / per_row;
  QImage sheet(scale * (margin * 2 + per_row * cell_w), scale * (margin * 3 + 350 + rows * cell_h),
               QImage::Format_RGB32);
  sheet.setDevicePixelRatio(scale);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Board(painter, QPoint(margin, margin), pictures, colors);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
  for (std::size_t n = 1; n < bank.size(); ++n) {
    const int cell = int(n) - 1;
    const QPoint at(margin + cell % per_row * cell_w, margin * 2 + 350 + cell / per_row * cell_h);
    Element(painter, pictures[n], QRect(at, QSize(cell_w - 4, 107)), true);
    painter.setPen(Qt::white);
    painter.drawText(QRect(at.x(), at.y() + 107, cell_w - 4, 26), Qt::AlignCenter,
                     QString::fromStdString(names[n]) + "\n" + QString::number(bank[n].width()) +
                         "×" + QString::number(bank[n].height()) + ", " +
                         QString::number(bank[n].depth()) + " бит");
  }
  painter.end();
  return sheet.save(QFile::decodeName(argv[2])) ? 0 : 1;
}
