// vimbo21-skincheck FILE.skn: tells a skin maker, in Russian, whether the game accepts a skin
// and, if not, why. The descriptor's own folder stands for the game's folder. Exit status 0
// exactly when the game would list the skin; pictures that will not decode and a missing
// background are warnings only, as the game shows such pictures empty.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <string>

#include "board/board.h"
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
Box BoxOf(std::size_t index) {
  const int picture = static_cast<int>(index);
  if (picture == board::kBackgroundPicture) return {board::kWidth, board::kHeight, "фон"};
  if (picture <= board::CardPicture(board::kJokerKind) || picture == board::kLockPicture) {
    return {board::kSlotWidth, board::kSlotHeight, "место карты"};
  }
  return {board::kMarkWidth, board::kMarkHeight, "место отметки столбца"};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // lets Qt find its JPEG and GIF decoders
  if (argc != 2) {
    std::fprintf(stderr, "Использование: %s ФАЙЛ.skn\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const std::string folder = skins::FolderOf(path);

  const skins::SkinReport report = skins::CheckSkin(path, folder);
  if (!report.ok()) {
    Say("Скин не принят: " + Refusal(report, path));
    return 1;
  }

  const skins::Descriptor descriptor = skins::ReadDescriptor(path).descriptor.value();
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  int warnings = 0;
  for (std::size_t n = 0; n < names.size(); ++n) {
    const std::string file = skins::SkinFilePath(folder, descriptor.folder, names[n]);
    imaging::Picture bitmap;
    imaging::LoadPictureFile(bitmap, QFile::decodeName(file.c_str()));
    ++warnings;
    if (n == 0 && !QFile::exists(QFile::decodeName(file.c_str()))) {
      Say("Предупреждение: нет фона " + Quoted(names[0]) + ": фон будет пустым.");
    } else if (bitmap.empty()) {
      Say("Предупреждение: картинка " + Quoted(names[n]) +
          " не читается (не BMP, JPEG, GIF или PNG, повреждена или больше 4096 точек по "
          "стороне): на её месте ничего не будет видно.");
    } else if (bitmap.width() > BoxOf(n).width || bitmap.height() > BoxOf(n).height) {
      Say("Предупреждение: картинка " + Quoted(names[n]) + " размером " +
          std::to_string(bitmap.width()) + "×" + std::to_string(bitmap.height()) + " больше, чем " +
          BoxOf(n).what + " " + std::to_string(BoxOf(n).width) + "×" +
          std::to_string(BoxOf(n).height) + ": лишнее будет обрезано.");
    } else {
      --warnings;
    }
  }
  Say("Скин " + Quoted(skins::SkinName(path)) + " годен" +
      (warnings ? ", предупреждений: " + std::to_string(warnings) + "." : "."));
  return 0;
}
