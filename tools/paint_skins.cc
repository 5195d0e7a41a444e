// vimbo21-paintskins OUTPUT_FOLDER: paints the game's own skins into the game's folder (each
// skin's descriptor, its folder with all 38 pictures and its color.ini). Each picture is also
// painted at twice its size, as "<name>@2x.<ext>" beside it. Run by the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "skins/skin_check.h"
#include "skins/skin_paths.h"
#include "tools/skin_art.h"

namespace {

using skin_art::Theme;

bool Save(const QImage& image, const QString& path, const Theme& theme) {
  QImageWriter writer(path, theme.format);
  // 24-bit pictures: the artwork is opaque, and an alpha channel would only be blended away.
  if (writer.write(image.convertToFormat(QImage::Format_RGB888))) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

bool WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
      file.flush()) {
    return true;
  }
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
  return false;
}

// A colour as color.ini writes it: hexadecimal 00BBGGRR.
QByteArray ColorNumber(QColor color) {
  return QByteArray::number((color.blue() << 16) | (color.green() << 8) | color.red(), 16)
      .toUpper()
      .rightJustified(8, '0');
}

bool PaintSkin(const QString& game_folder, const Theme& theme) {
  const QString folder = game_folder + "/" + QString::fromStdString(theme.folder);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return false;
  }
  const std::vector<std::string> names = skins::PictureFileNames(theme.ext);
  bool ok = true;
  for (int scale : {1, 2}) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
    auto path_of = [&](std::size_t index) {
      const QString name = QString::fromStdString(names[index]);
      const qsizetype dot = name.lastIndexOf('.');
      return folder + "/" + name.left(dot) + suffix + name.mid(dot);
    };
    ok = ok && Save(skin_art::PaintField(theme, scale), path_of(0), theme);
    for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
      ok = ok && Save(skin_art::PaintCard(theme, kind, scale),
                      path_of(std::size_t(board::CardPicture(kind))), theme);
    }
    ok = ok && Save(skin_art::PaintMark(theme, 0, scale), path_of(15), theme);
    for (int points = 2; points <= 21; ++points) {
      ok = ok && Save(skin_art::PaintMark(theme, points, scale), path_of(std::size_t(points + 14)),
                      theme);
    }
    ok = ok && Save(skin_art::PaintMark(theme, -1, scale), path_of(36), theme);
    ok = ok && Save(skin_art::PaintLockCard(theme, scale), path_of(37), theme);
  }

  const QByteArray colors = "[COLOR]\r\nTime=" + ColorNumber(theme.time) +
                            "\r\nPoint=" + ColorNumber(theme.point) +
                            "\r\nAmount_cards=" + ColorNumber(theme.amount_cards) +
                            "\r\nProgress_Back=" + ColorNumber(theme.progress_back) +
                            "\r\nProgress_Front=" + ColorNumber(theme.progress_front) + "\r\n";
  ok = ok && WriteText(folder + "/color.ini", colors);

  QByteArray descriptor;
  for (std::string_view magic : skins::kMagicLines) {
    descriptor.append(magic.data(), qsizetype(magic.size()));
    descriptor += "\r\n";
  }
  descriptor += ">" + QByteArray::fromStdString(theme.folder) + "\r\n";
  descriptor += ">" + QByteArray::fromStdString(theme.ext) + "\r\n";
  return ok && WriteText(game_folder + "/" + theme.name + ".skn", descriptor);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts need the GUI side of Qt
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  const QString game_folder = QFile::decodeName(argv[1]);
  const bool ok = PaintSkin(game_folder, skin_art::ClassicTheme()) &&
                  PaintSkin(game_folder, skin_art::MidnightTheme());
  return ok ? 0 : 1;
}
