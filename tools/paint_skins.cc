// vimbo21-paintskins OUTPUT_FOLDER [TRANSLATION.qm ...]: paints the game's own skins into the
// game's folder (each skin's descriptor, its folder with all 38 pictures and its color.ini). Each
// picture is also painted at twice its size, as "<name>@2x.<ext>" beside it. For each translation
// "vimbo21_<language>.qm" given, a picture whose words that language translates is painted again
// in them, as "<name>.<language>.<ext>" and "<name>.<language>@2x.<ext>", and the descriptor
// names the skin in that language. Run by the build, after the translations.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <memory>

#include "board/skin_words.h"
#include "skins/descriptor.h"
#include "skins/skin_check.h"
#include "skins/skin_paths.h"
#include "tools/skin_art.h"

namespace {

using skin_art::Theme;
using skin_art::Words;

// A translation of the game's, as the build made it.
struct Language {
  QString code;  // "en", "pt_BR": from the file's name
  std::unique_ptr<QTranslator> translator;

  // The translation of the game's own text, or the text itself where the file gives none.
  QString Translate(const char* source) const {
    const QString text = translator->translate(board::kSkinWordsContext, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
  }

  Words BoardWords() const {
    const board::SkinWords& own = board::kOwnSkinWords;
    return Words{Translate(own.score), Translate(own.card),       Translate(own.deck),
                 Translate(own.jack),  Translate(own.queen),      Translate(own.king),
                 Translate(own.ace),   Translate(own.ace_values), Translate(own.joker),
                 Translate(own.bust),  Translate(own.locked)};
  }
};

std::vector<Language> LoadLanguages(int count, char** paths) {
  std::vector<Language> languages;
  static const QRegularExpression kName(QStringLiteral("^vimbo21_(.+)\\.qm$"));
  for (int n = 0; n < count; ++n) {
    const QString path = QFile::decodeName(paths[n]);
    const QRegularExpressionMatch name = kName.match(QFileInfo(path).fileName());
    auto translator = std::make_unique<QTranslator>();
    if (!name.hasMatch() || !skins::IsLanguageCode(name.captured(1).toStdString()) ||
        !translator->load(path)) {
      std::fprintf(stderr, "cannot read the translation %s\n", qPrintable(path));
      continue;
    }
    languages.push_back({name.captured(1), std::move(translator)});
  }
  return languages;
}

// Removes the language pictures of an earlier run from folder: a language that translates fewer
// words now, or none, must not leave pictures in its old words behind.
void RemoveLanguagePictures(const QString& folder, const std::vector<std::string>& names) {
  QDir dir(folder);
  for (const std::string& plain : names) {
    const QString name = QString::fromStdString(plain);
    const qsizetype dot = name.lastIndexOf('.');
    const QRegularExpression companion("^" + QRegularExpression::escape(name.left(dot)) +
                                       "\\.[a-z]+(_[A-Z0-9]+)?(@2x)?" +
                                       QRegularExpression::escape(name.mid(dot)) + "$");
    for (const QString& entry : dir.entryList(QDir::Files)) {
      if (companion.match(entry).hasMatch()) dir.remove(entry);
    }
  }
}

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

bool PaintSkin(const QString& game_folder, const Theme& theme,
               const std::vector<Language>& languages) {
  const QString folder = game_folder + "/" + QString::fromStdString(theme.folder);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return false;
  }
  const std::vector<std::string> names = skins::PictureFileNames(theme.ext);
  RemoveLanguagePictures(folder, names);
  // Each picture in bank order, painted at a scale in words.
  std::vector<std::function<QImage(int, const Words&)>> painters;
  painters.push_back(
      [&](int scale, const Words& w) { return skin_art::PaintField(theme, scale, w); });
  for (int kind = board::kFirstCardKind; kind <= board::kJokerKind; ++kind) {
    painters.push_back([&, kind](int scale, const Words& w) {
      return skin_art::PaintCard(theme, kind, scale, w);
    });
  }
  for (int points :
       {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -1}) {
    painters.push_back([&, points](int scale, const Words& w) {
      return skin_art::PaintMark(theme, points, scale, w);
    });
  }
  painters.push_back(
      [&](int scale, const Words& w) { return skin_art::PaintLockCard(theme, scale, w); });

  bool ok = true;
  for (std::size_t n = 0; n < names.size() && ok; ++n) {
    const QString name = QString::fromStdString(names[n]);
    for (int scale : {1, 2}) {
      const QString file =
          scale == 1 ? name : QString::fromStdString(skins::DoubleSizeName(names[n]));
      const QImage plain = painters[n](scale, skin_art::OwnWords());
      ok = ok && Save(plain, folder + "/" + file, theme);
      for (const Language& language : languages) {
        // Only a picture that the language's words change gets a picture of its own.
        const QImage translated = painters[n](scale, language.BoardWords());
        if (translated == plain) continue;
        const std::string language_name =
            skins::LanguageCompanionName(names[n], language.code.toStdString());
        const QString language_file = QString::fromStdString(
            scale == 1 ? language_name : skins::DoubleSizeName(language_name));
        ok = ok && Save(translated, folder + "/" + language_file, theme);
      }
    }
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
  for (const Language& language : languages) {
    const QString name = language.Translate(theme.name.toUtf8().constData());
    if (name == theme.name) continue;
    descriptor += ">" + QByteArray(skins::kNameLinePrefix) + language.code.toLatin1() + "=" +
                  name.toUtf8() + "\r\n";
  }
  return ok && WriteText(game_folder + "/" + theme.name + ".skn", descriptor);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts need the GUI side of Qt
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER [TRANSLATION.qm ...]\n", argv[0]);
    return 2;
  }
  const QString game_folder = QFile::decodeName(argv[1]);
  const std::vector<Language> languages = LoadLanguages(argc - 2, argv + 2);
  const bool ok = PaintSkin(game_folder, skin_art::ClassicTheme(), languages) &&
                  PaintSkin(game_folder, skin_art::MidnightTheme(), languages);
  return ok ? 0 : 1;
}
