// vimbo21-skincheck FILE.skn: tells a skin maker, in Russian, whether the game accepts a skin
// and, if not, why. The descriptor's own folder stands for the game's folder. Exit status 0
// exactly when the game would list the skin; pictures that will not decode, are too large (in
// pixels or in bytes) or would cost far more to decode than their pixels need, a missing
// background, double-size pictures and pictures in other languages the game will not use, and
// name lines it will not read, are warnings only, as the game shows such pictures empty or uses
// the plain ones and the descriptor's name. It also says which languages the skin has pictures
// or a name in.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "board/board.h"
#include "imaging/picture_bank.h"
#include "imaging/picture_file.h"
#include "skins/descriptor.h"
#include "skins/skin_check.h"
#include "skins/skin_paths.h"

namespace {

void Say(const std::string& text) { std::printf("%s\n", text.c_str()); }

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// What a wrong first, second or third line probably is, beyond "not the same".
std::string MagicLineHint(std::string_view actual, std::string_view expected) {
  if (actual.substr(0, 3) == "\xEF\xBB\xBF") {
    return " Файл начинается с метки порядка байтов (BOM): сохраните его без неё.";
  }
  if (actual.size() > expected.size() && actual.substr(0, expected.size()) == expected) {
    return " Лишние символы (пробелы?) в конце строки.";
  }
  if (actual.size() == expected.size()) {
    bool same_but_case = true;
    for (std::size_t n = 0; n < actual.size(); ++n) {
      const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
      same_but_case = same_but_case && fold(actual[n]) == fold(expected[n]);
    }
    if (same_but_case) return " Буквы должны быть в том же регистре.";
  }
  return "";
}

std::string Refusal(const skins::SkinReport& report, const std::string& path) {
  using skins::SkinFault;
  switch (report.fault) {
    case SkinFault::kNone:
      return "";
    case SkinFault::kLongExtension:
      return "расширение имени " + Quoted(path) +
             " длиннее четырёх символов: дескриптор должен называться ИМЯ.skn.";
    case SkinFault::kNotReadable:
      return "файл " + Quoted(path) +
             " не удаётся прочитать (его нет, это папка или не обычный файл).";
    case SkinFault::kLineTooLong:
      return "строка " + std::to_string(report.line) + " длиннее " +
             std::to_string(skins::MaxDescriptorLine(static_cast<std::size_t>(report.line))) +
             " байт: в верном дескрипторе таких строк не бывает (не тот файл?).";
    case SkinFault::kTooFewLines:
      return "в дескрипторе строк: " + std::to_string(report.line_count) +
             ", а нужно пять (три строки заголовка, папка, расширение картинок).";
    case SkinFault::kWrongMagicLine: {
      const std::string_view expected = skins::kMagicLines[report.line - 1];
      return "строка " + std::to_string(report.line) + " должна быть в точности " +
             Quoted(expected) + ", а в файле " + Quoted(report.text) + "." +
             MagicLineHint(report.text, expected);
    }
    case SkinFault::kBadPictureExtension:
      return "строка 5 задаёт расширение картинок " + Quoted(report.text) +
             ", а допустимы только BMP, JPG, JPEG, GIF или PNG (после знака «>», без точки "
             "и без пробелов).";
    case SkinFault::kNoFolder:
      return "папка скина " + Quoted(report.path) + " (строка 4) не найдена.";
    case SkinFault::kMissingFile:
      return "в папке скина нет файла " + Quoted(report.text) + " (искали " + Quoted(report.path) +
             ").";
  }
  return "";
}

// Where each picture goes on the board, to warn of pictures that the window will cut off.
struct Box {
  int width, height;
  const char* what;
};
Box BoxOf(board::PictureRole role) {
  const board::Box box = board::RoleBox(role);
  switch (role) {
    case board::PictureRole::kBackground:
      return {box.width, box.height, "фон"};
    case board::PictureRole::kCard:
      return {box.width, box.height, "место карты"};
    case board::PictureRole::kMark:
      break;
  }
  return {box.width, box.height, "место отметки столбца"};
}

std::string SizeText(QSize size) {
  return std::to_string(size.width()) + "×" + std::to_string(size.height());
}

QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

// What in a picture file's structure would make decoding it cost far more than its pixels, as
// the rest of a sentence that starts with the picture's name; empty when nothing does.
std::string StructureText(const imaging::CostReport& report) {
  using imaging::CostFault;
  const auto n = [](long long value) { return std::to_string(value); };
  switch (report.fault) {
    case CostFault::kNone:
      return "";
    case CostFault::kGifDataTooLong:
      return "содержит данные LZW длиннее, чем нужно точкам первого кадра GIF (" + n(report.found) +
             " байт, допустимо не больше " + n(report.allowed) + ")";
    case CostFault::kGifTooManyPixels:
      return "содержит коды LZW, которые дают больше " + n(report.found) +
             " точек, а в первом кадре GIF их " + n(report.allowed);
    case CostFault::kGifBadCodeSize:
      return "задаёт размер кода LZW " + n(report.found) + ", а допустимо не больше " +
             n(report.allowed);
    case CostFault::kPngTooManyChunks:
      return "состоит из " + n(report.found) + " блоков PNG, а допустимо не больше " +
             n(report.allowed);
    case CostFault::kPngChunkPastEnd:
      return "содержит блок PNG длиной " + n(report.found) + " байт, а до конца файла их " +
             n(report.allowed);
    case CostFault::kPngRowsTooLong:
      return "содержит сжатые строки PNG, которые распаковываются больше чем в " + n(report.found) +
             " байт, а строкам картинки нужно " + n(report.allowed);
    case CostFault::kPngMetadataTooLong:
      return "содержит сжатые тексты или цветовые профили PNG больше " + n(report.allowed) +
             " байт в распакованном виде";
    case CostFault::kJpegTooManyMarkers:
      return "содержит больше " + n(report.allowed) + " сегментов JPEG";
    case CostFault::kJpegTooManyScans:
      return "содержит больше " + n(report.allowed) + " проходов (scans) прогрессивного JPEG";
    case CostFault::kJpegScansTooCostly:
      return "содержит проходы JPEG, которые декодируют каждый коэффициент " + n(report.found) +
             " раз, а допустимо не больше " + n(report.allowed);
    case CostFault::kBmpRunsOutside:
      return "содержит код RLE (по смещению " + n(report.found) +
             "), который выходит за строки картинки BMP";
  }
  return "";
}

// What makes a picture file too costly to read or decode, as the rest of a sentence that starts
// with the picture's name; empty when nothing does.
std::string CostText(const imaging::PictureFileCost& cost) {
  if (cost.bytes > cost.max_bytes) {
    return "занимает " + std::to_string(cost.bytes) + " байт, а допустимо не больше " +
           std::to_string(cost.max_bytes) +
           " (по 4 байта на точку допустимого размера и 64 КиБ на заголовки)";
  }
  const std::string text = StructureText(cost.structure);
  return text.empty() ? text : text + ": так не сжимают, и декодировать её слишком долго";
}

// The warning about picture n, empty when there is none.
std::string PictureWarning(std::size_t n, const std::string& name, const std::string& file) {
  const board::PictureRole role = board::RoleOf(static_cast<int>(n));
  const Box box = BoxOf(role);
  if (n == board::kBackgroundPicture && !QFile::exists(PathOf(file))) {
    return "нет фона " + Quoted(name) + ": фон будет пустым.";
  }
  const QSize header = imaging::PictureFileSize(PathOf(file));
  if (header.isValid() && qint64{header.width()} * header.height() > board::PixelBudget(role)) {
    return "картинка " + Quoted(name) + " размером " + SizeText(header) + " слишком велика для " +
           "места " + SizeText(QSize(box.width, box.height)) + " (" + box.what +
           "): допустимо не больше " + std::to_string(board::PixelBudget(role)) +
           " точек, вчетверо больше места. Игра её не покажет.";
  }
  const std::string cost =
      CostText(imaging::CheckPictureFileCost(PathOf(file), board::PixelBudget(role)));
  if (!cost.empty()) {
    return "картинка " + Quoted(name) + " " + cost + ". Игра её не покажет.";
  }
  imaging::Picture bitmap;
  imaging::LoadPictureFile(bitmap, PathOf(file), board::PixelBudget(role));
  if (bitmap.empty()) {
    return "картинка " + Quoted(name) +
           " не читается (не BMP, JPEG, GIF или PNG или повреждена): на её месте ничего не "
           "будет видно.";
  }
  if (bitmap.width() > box.width || bitmap.height() > box.height) {
    return "картинка " + Quoted(name) + " размером " +
           SizeText(QSize(bitmap.width(), bitmap.height())) + " больше, чем " + box.what + " " +
           SizeText(QSize(box.width, box.height)) + ": лишнее будет обрезано.";
  }
  return "";
}

// The warning about the double-size companion of picture n, empty when it is fine or there is
// none: on a dense screen the game uses it only when it is exactly twice the plain picture.
std::string DoubleSizeWarning(std::size_t n, const std::string& name, const std::string& file,
                              const std::string& double_name, const std::string& double_file) {
  const board::PictureRole role = board::RoleOf(static_cast<int>(n));
  imaging::Picture bitmap;
  const std::optional<imaging::DoubleSizeRefusal> refusal =
      imaging::LoadDoubleSize(bitmap, file, double_file, role);
  if (!refusal) return "";
  const std::string fallback = ": игра покажет обычную картинку " + Quoted(name) + ".";
  using Reason = imaging::DoubleSizeRefusal::Reason;
  switch (refusal->reason) {
    case Reason::kAbsent:
      return "";
    case Reason::kNotRegularFile:
      return "двойная картинка " + Quoted(double_name) + " — не обычный файл" + fallback;
    case Reason::kPlainUnusable:
      return "двойная картинка " + Quoted(double_name) + " не будет использована: обычная " +
             Quoted(name) + " не читается или слишком велика.";
    case Reason::kNoSize:
      break;
    case Reason::kWrongSize:
      return "двойная картинка " + Quoted(double_name) + " размером " + SizeText(refusal->doubled) +
             " должна быть ровно вдвое больше обычной (" + SizeText(refusal->plain) +
             "), то есть " + SizeText(refusal->plain * 2) + fallback;
    case Reason::kNotDecoded: {
      const std::string cost = CostText(
          imaging::CheckPictureFileCost(PathOf(double_file), board::DoubleSizePixelBudget(role)));
      if (!cost.empty()) return "двойная картинка " + Quoted(double_name) + " " + cost + fallback;
      break;
    }
  }
  return "двойная картинка " + Quoted(double_name) + " не читается" + fallback;
}

// Whether code names a language (and a region) that the system's locale data knows: "en",
// "pt_BR"; not "xx" or "en_XX".
bool IsKnownLanguage(std::string_view code) {
  if (!skins::IsLanguageCode(code)) return false;
  const std::size_t bar = code.find('_');
  const QString language =
      QString::fromLatin1(code.substr(0, bar).data(), qsizetype(code.substr(0, bar).size()));
  if (QLocale::codeToLanguage(language) == QLocale::AnyLanguage) return false;
  if (bar == std::string_view::npos) return true;
  const std::string_view region = code.substr(bar + 1);
  return QLocale::codeToTerritory(QString::fromLatin1(region.data(), qsizetype(region.size()))) !=
         QLocale::AnyTerritory;
}

bool IsUtf8(const std::string& text) {
  const QByteArray bytes = QByteArray::fromStdString(text);
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// What the skin has in one language.
struct LanguageShare {
  int pictures = 0, double_size = 0;
  std::string name;
};

// The warnings about the descriptor's lines after the fifth that mean to name the skin in a
// language; fills languages with the names the game will use.
void CheckNameLines(const std::vector<std::string>& lines,
                    const std::function<void(const std::string&)>& warn,
                    std::map<std::string, LanguageShare>& languages) {
  std::map<std::string, std::size_t> named_in;  // language -> its line
  for (std::size_t n = 5; n < lines.size(); ++n) {
    const std::string line = "строка " + std::to_string(n + 1) + " " + Quoted(lines[n]);
    skins::LanguageName name;
    switch (skins::ReadNameLine(lines[n], &name)) {
      case skins::NameLine::kOther:
        continue;
      case skins::NameLine::kBadLanguage:
        warn(line +
             ": после «name.» нужен код языка, например en, de или pt_BR; имя из неё не "
             "будет показано.");
        continue;
      case skins::NameLine::kNoName:
        warn(line + ": после кода языка нужны «=» и имя скина; строка не будет использована.");
        continue;
      case skins::NameLine::kName:
        break;
    }
    if (!IsKnownLanguage(name.language)) {
      warn(line + ": неизвестный код языка " + Quoted(name.language) +
           "; игра на таком языке не говорит, и имя не будет показано.");
    } else if (const auto earlier = named_in.find(name.language); earlier != named_in.end()) {
      warn(line + ": имя на языке " + Quoted(name.language) + " уже дано в строке " +
           std::to_string(earlier->second + 1) + "; эта строка не будет использована.");
    } else if (!IsUtf8(name.name)) {
      warn(line + ": имя не в кодировке UTF-8 и будет показано искажённым.");
      named_in.emplace(name.language, n);
    } else {
      named_in.emplace(name.language, n);
      languages[name.language].name = name.name;
    }
  }
}

// A picture's companions in other languages found in the skin's folder: "11.en.png" and
// "11.en@2x.png" for the plain "11.png", matched without regard to letter case as the game
// matches them; each as (language, double size) -> the name in the folder.
std::map<std::pair<std::string, bool>, std::string> LanguageCompanions(
    const std::string& plain, const std::vector<std::string>& listing) {
  const std::size_t dot = plain.rfind('.');
  const std::string stem = plain.substr(0, dot) + ".", ext = plain.substr(dot);
  auto fold = [](std::string text) {
    for (char& c : text) {
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
  };
  std::map<std::pair<std::string, bool>, std::string> found;
  for (const std::string& entry : listing) {
    const std::string folded = fold(entry);
    if (folded.size() <= stem.size() + ext.size() || folded.substr(0, stem.size()) != fold(stem) ||
        folded.substr(folded.size() - ext.size()) != fold(ext)) {
      continue;
    }
    std::string middle = entry.substr(stem.size(), entry.size() - stem.size() - ext.size());
    const bool doubled = middle.size() > 3 && fold(middle.substr(middle.size() - 3)) == "@2x";
    if (doubled) middle.resize(middle.size() - 3);
    if (middle.empty() || middle.find('.') != std::string::npos) continue;
    found.emplace(std::pair{middle, doubled}, entry);
  }
  return found;
}

// The warnings about picture n's companions in other languages; counts the usable ones.
void CheckLanguagePictures(std::size_t n, const std::string& name, const std::string& file,
                           const std::string& folder_path, const std::vector<std::string>& listing,
                           const std::function<void(const std::string&)>& warn,
                           std::map<std::string, LanguageShare>& languages) {
  const board::PictureRole role = board::RoleOf(static_cast<int>(n));
  const auto companions = LanguageCompanions(name, listing);
  for (const auto& [key, entry] : companions) {
    const auto& [language, doubled] = key;
    if (!IsKnownLanguage(language)) {
      warn("картинка " + Quoted(entry) + ": " + Quoted(language) +
           " — не известный код языка (например en, de, pt_BR); игра её не покажет.");
      continue;
    }
    const std::string path = folder_path + entry;
    if (doubled) {
      const auto single = companions.find({language, false});
      if (single == companions.end()) {
        warn("двойная картинка " + Quoted(entry) + " без картинки " +
             Quoted(skins::LanguageCompanionName(name, language)) +
             " того же языка не будет использована.");
        continue;
      }
      const std::string warning =
          DoubleSizeWarning(n, single->second, folder_path + single->second, entry, path);
      warn(warning);
      if (warning.empty()) ++languages[language].double_size;
      continue;
    }
    const QString picture_path = PathOf(path);
    if (!skins::IsRegularFile(path)) {
      warn("картинка " + Quoted(entry) + " — не обычный файл: игра покажет обычную картинку " +
           Quoted(name) + ".");
      continue;
    }
    const std::string cost =
        CostText(imaging::CheckPictureFileCost(picture_path, board::PixelBudget(role)));
    imaging::Picture bitmap;
    if (cost.empty()) imaging::LoadPictureFile(bitmap, picture_path, board::PixelBudget(role));
    if (bitmap.empty()) {
      warn("картинка " + Quoted(entry) + (cost.empty() ? " не читается" : " " + cost) +
           ": игра покажет обычную картинку " + Quoted(name) + ".");
      continue;
    }
    const QSize plain = imaging::PictureFileSize(PathOf(file));
    const QSize own(bitmap.width(), bitmap.height());
    if (plain.isValid() && own != plain) {
      warn("картинка " + Quoted(entry) + " размером " + SizeText(own) +
           " должна быть того же размера, что обычная " + Quoted(name) + " (" + SizeText(plain) +
           ").");
    }
    ++languages[language].pictures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // lets Qt find its JPEG and GIF decoders
  if (argc != 2) {
    std::fprintf(stderr, "Использование: %s ФАЙЛ.skn\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const std::string folder = skins::DescriptorFolderWithSlash(path);

  const skins::SkinReport report = skins::CheckSkin(path, folder);
  if (!report.ok()) {
    Say("Скин не принят: " + Refusal(report, path));
    return 1;
  }

  const skins::SkinDescriptor descriptor = skins::ReadDescriptor(path).descriptor.value();
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  int warnings = 0;
  auto warn = [&warnings](const std::string& warning) {
    if (warning.empty()) return;
    Say("Предупреждение: " + warning);
    ++warnings;
  };
  std::map<std::string, LanguageShare> languages;
  const std::string folder_path = skins::SkinFolderPath(folder, descriptor.folder) + "/";
  const std::vector<std::string> listing = skins::FileAccess::Default()
                                               .ListFolder(folder_path.c_str())
                                               .value_or(std::vector<std::string>{});
  for (std::size_t n = 0; n < names.size(); ++n) {
    const std::string file = skins::SkinFilePath(folder, descriptor.folder, names[n]);
    warn(PictureWarning(n, names[n], file));
    const std::string double_name = skins::DoubleSizeName(names[n]);
    warn(DoubleSizeWarning(n, names[n], file, double_name,
                           skins::SkinFilePath(folder, descriptor.folder, double_name)));
    CheckLanguagePictures(n, names[n], file, folder_path, listing, warn, languages);
  }
  if (const auto lines = skins::ReadDescriptorLines(path)) {
    CheckNameLines(lines->lines, warn, languages);
  }
  for (const auto& [language, share] : languages) {
    Say("Язык " + Quoted(language) + ": " +
        (share.name.empty() ? "имя не дано (будет " + Quoted(skins::SkinName(path)) + ")"
                            : "имя " + Quoted(share.name)) +
        ", картинок " + std::to_string(share.pictures) + ", двойных " +
        std::to_string(share.double_size) + ".");
  }
  Say("Скин " + Quoted(skins::SkinName(path)) + " годен" +
      (warnings ? ", предупреждений: " + std::to_string(warnings) + "." : "."));
  return 0;
}
