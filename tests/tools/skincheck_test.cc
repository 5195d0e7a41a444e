// vimbo21-skincheck on the game's own skins and on broken copies of one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>

#include <cstdio>
#include <functional>

#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the skin checker as a child process and judges it by its exit status and its Russian
// output. Three statuses matter: 0 for a skin that is accepted, even with warnings, 1 for one that
// is refused, and 2 for a call without a descriptor. The parameterised test copies a skin into a
// temporary folder, lets the case damage the copy, then runs the checker on the path the case
// returns. The game's own folder is only read, so the cases do not affect one another.
const std::string kGameFolder = std::string(VIMBO21_GAME_DIR) + "/";

// The status is the checker's exit code, or -1 when the pipe could not be opened or the shell did
// not exit normally. The output holds standard output and standard error together.
struct CheckRun {
  int status;
  std::string output;
};

// An empty argument adds nothing to the command, not even an empty pair of quotes, so the checker
// sees no argument at all. Otherwise the path goes in single quotes, which keep blanks and
// Cyrillic letters whole; the path itself must therefore contain no single quote.
CheckRun SkinCheck(const std::string& argument) {
  const std::string command =
      "'" VIMBO21_SKINCHECK "' " + (argument.empty() ? "" : "'" + argument + "'") + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  char buffer[4096];
  // The buffer has no closing zero, so exactly the bytes received are appended. The loop stops
  // when fread gives 0, at the end of the output; reading everything before pclose keeps the child
  // from being cut off while it still writes.
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
    output.append(buffer, got);
  }
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not an exit code: on Linux an exit with 1 arrives as 256, and
  // WEXITSTATUS turns it back into 1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SkinCheck, AcceptsBothSkinsOfTheGameWithoutWarnings) {
  const std::vector<std::string> found = skins::DiscoverSkins(kGameFolder);
  std::vector<std::string> names;
  for (const std::string& path : found) names.push_back(skins::SkinName(path));
  // Sorting makes the comparison independent of the order of discovery. The order is by UTF-8
  // bytes: К is D0 9A and П is D0 9F, so "Классика" comes first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Классика", "Полночь"}));
  for (const std::string& path : found) {
    const CheckRun run = SkinCheck(path);
    EXPECT_EQ(run.status, 0) << path << "\n" << run.output;
    // Status 0 is not enough here, because a skin with warnings gets it too.
    EXPECT_EQ(run.output.find("Предупреждение"), std::string::npos) << run.output;
    // The verdict has to be the very end of the output, line break included, so nothing may be
    // printed after it.
    const std::string verdict = "Скин «" + skins::SkinName(path) + "» годен.\n";
    EXPECT_TRUE(run.output.ends_with(verdict)) << run.output;
    // The pictures with words and the name in English, at both sizes.
    const std::string english = skins::SkinName(path) == "Классика" ? "Classic" : "Midnight";
    EXPECT_NE(run.output.find("Язык «en»: имя «" + english + "», картинок 8, двойных 8.\n"),
              std::string::npos)
        << run.output;
  }
}

// Each case copies "Классика" into a fresh folder, breaks it, and runs the checker on the copy.
struct Breakage {
  const char* what;
  // Runs inside the test, on that test's own copy, and not while the list of cases is being built.
  std::function<std::string(const TempFolder&)> apply;  // returns the descriptor to check
  int status;
  // A fragment that must occur somewhere in the output. Some stop early on purpose: "занимает 20"
  // leaves the rest of the number open.
  std::string says;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Breakage. It makes a failure show the case's description.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.what; }

class SkinCheckBroken : public testing::TestWithParam<Breakage> {};

// The status and the message are checked together: several different faults give status 1, and
// only the text shows that the intended one was found.
TEST_P(SkinCheckBroken, SaysWhatIsWrong) {
  TempFolder temp;
  // The folder keeps its name and lies beside the descriptor, as in the game's folder, because the
  // descriptor's fourth line refers to it as "classic".
  std::filesystem::copy(kGameFolder + "classic", temp / "classic",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(kGameFolder + "Классика.skn", temp / "Классика.skn");
  const CheckRun run = SkinCheck(GetParam().apply(temp));
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

const std::string kHead = ">VIMBO21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n";
// Replaces the copied descriptor with the given text. The text is captured by value, since the
// lambda runs long after this function has returned.
auto Descriptor(std::string text) {
  return [text](const TempFolder& t) { return t.Write("Классика.skn", text); };
}
// Passes the length explicitly, so that zero bytes inside a picture do not cut it short.
void Write(const TempFolder& temp, const std::string& name, const QByteArray& bytes) {
  temp.Write(name, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
// Replaces or adds one file, named relative to the temporary folder, and leaves the descriptor as
// it was copied.
auto Put(std::string name, QByteArray bytes) {
  return [name, bytes](const TempFolder& t) {
    Write(t, name, bytes);
    return t / "Классика.skn";
  };
}
// Removing a file that does not exist is no error for std::filesystem::remove, so a misspelt name
// shows up only when the expected message is missing.
auto RemoveFile(std::string name) {
  return [name](const TempFolder& t) {
    std::filesystem::remove(t / name);
    return t / "Классика.skn";
  };
}

// GIF, JPEG and BMP data is stored under .png names here, and the expected messages still speak of
// LZW codes, scans and RLE: the format is told from the content. The GIF bomb measures 146×214 =
// 31244 points, exactly the limit quoted for a card's place (4 × 73 × 107), so it is its data and
// not its size that draws the warning.
INSTANTIATE_TEST_SUITE_P(
    Copies, SkinCheckBroken,
    testing::Values(
        Breakage{"no point_21", RemoveFile("classic/point_21.png"), 1,
                 "Скин не принят: в папке скина нет файла «point_21.png»"},
        Breakage{"no color.ini", RemoveFile("classic/color.ini"), 1, "нет файла «color.ini»"},
        Breakage{"magic line in lower case",
                 Descriptor(">vimbo21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n>classic"
                            "\r\n>png\r\n"),
                 1, "строка 1 должна быть в точности «>VIMBO21», а в файле «>vimbo21»"},
        Breakage{"trailing blank",
                 Descriptor(">VIMBO21\r\n>CARDS \r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n>classic"
                            "\r\n>png\r\n"),
                 1, "строка 2 должна быть в точности «>CARDS»"},
        Breakage{"byte-order mark", Descriptor("\xEF\xBB\xBF" + kHead + ">classic\r\n>png\r\n"), 1,
                 "метки порядка байтов"},
        Breakage{"four lines", Descriptor(kHead + ">classic\r\n"), 1, "строк: 4"},
        Breakage{"extension with a blank", Descriptor(kHead + ">classic\r\n>png \r\n"), 1,
                 "расширение картинок «png »"},
        Breakage{"wrong folder", Descriptor(kHead + ">classik\r\n>png\r\n"), 1, "папка скина «"},
        Breakage{"long extension",
                 [](const TempFolder& t) {
                   // With its dot, ".sknx" has five characters, one over the limit of four.
                   std::filesystem::rename(t / "Классика.skn", t / "Классика.sknx");
                   return t / "Классика.sknx";
                 },
                 1, "длиннее четырёх символов"},
        Breakage{"no descriptor", [](const TempFolder& t) { return t / "Нет.skn"; }, 1,
                 "не удаётся прочитать"},
        // Warnings only: the game lists such a skin and shows these pictures empty.
        Breakage{"no background", RemoveFile("classic/field.png"), 0,
                 "Предупреждение: нет фона «field.png»"},
        Breakage{"a line of a megabyte", Descriptor(kHead + ">" + std::string(1 << 20, 'c')), 1,
                 "строка 4 длиннее 4096 байт"},
        Breakage{"a picture that claims 4096 x 4096",
                 [](const TempFolder& t) {
                   // The claimed 4096 × 4096 is 16,777,216 points, against the 31,244 allowed.
                   Write(t, "classic/7.png", MakeTinyGif(4096, 4096));
                   return t / "Классика.skn";
                 },
                 0,
                 "Предупреждение: картинка «7.png» размером 4096×4096 слишком велика для места "
                 "73×107 (место карты): допустимо не больше 31244 точек"},
        Breakage{"a double-size picture of the plain size",
                 [](const TempFolder& t) {
                   // The copied folder already holds a twin of this picture, so without
                   // overwrite_existing copy_file would throw.
                   std::filesystem::copy_file(t / "classic/2.png", t / "classic/2@2x.png",
                                              std::filesystem::copy_options::overwrite_existing);
                   return t / "Классика.skn";
                 },
                 0,
                 "Предупреждение: двойная картинка «2@2x.png» размером 71×96 должна быть ровно "
                 "вдвое больше обычной (71×96), то есть 142×192: игра покажет обычную картинку "
                 "«2.png»."},
        Breakage{"a double-size picture that does not decode",
                 [](const TempFolder& t) {
                   // The PNG signature is intact, but no chunk follows it.
                   t.Write("classic/point_x@2x.png", "\x89PNG\r\n\x1A\n and no more");
                   return t / "Классика.skn";
                 },
                 0, "двойная картинка «point_x@2x.png» не читается"},
        // Pictures within their pixel budgets whose data would take seconds to decode.
        Breakage{"a GIF LZW bomb", Put("classic/7.png", MakeGifBomb(146, 214, 100000)), 0,
                 "Предупреждение: картинка «7.png» содержит коды LZW, которые дают больше"},
        Breakage{"a PNG whose zlib stream goes on after its rows",
                 Put("classic/field.png", MakePngRowsBomb(972, 700, 1 << 20)), 0,
                 "Предупреждение: картинка «field.png» содержит сжатые строки PNG, которые "
                 "распаковываются больше чем в"},
        Breakage{"a PNG of compressed comments",
                 Put("classic/2.png", MakePngTextBomb(71, 96, 50000)), 0,
                 "картинка «2.png» содержит сжатые тексты или цветовые профили PNG"},
        Breakage{"a JPEG of 7,000 scans",
                 Put("classic/point_5.png", MakeJpegScansBomb(89, 56, 100000)), 0,
                 "картинка «point_5.png» содержит больше 100 проходов (scans)"},
        Breakage{"a JPEG of 10,000 comments",
                 Put("classic/lock.png", MakeJpegCommentsBomb(71, 96, 40000)), 0,
                 "картинка «lock.png» содержит больше 1024 сегментов JPEG"},
        Breakage{"a BMP whose RLE runs leave its rows",
                 Put("classic/point_x.png", MakeBmpRunsBomb(89, 56, 50000)), 0,
                 "картинка «point_x.png» содержит код RLE"},
        Breakage{"a double-size PNG bomb",
                 Put("classic/field@2x.png", MakePngRowsBomb(972, 700, 4 << 20)), 0,
                 "двойная картинка «field@2x.png» содержит сжатые строки PNG"},
        Breakage{"a card of 200 KB",
                 Put("classic/3.png", Png(QSize(71, 96), qRgb(0, 0, 0)) + QByteArray(200000, 'x')),
                 0, "картинка «3.png» занимает 20"},
        Breakage{"a picture that does not decode",
                 [](const TempFolder& t) {
                   // Begins with a GIF signature, and the bytes after it are plain text.
                   t.Write("classic/7.png", "GIF89a, or so it says");
                   return t / "Классика.skn";
                 },
                 0, "картинка «7.png» не читается"}));

// Double-size pictures the game will not use, each for its own reason.
INSTANTIATE_TEST_SUITE_P(
    DoubleSize, SkinCheckBroken,
    testing::Values(
        Breakage{"a folder",
                 [](const TempFolder& t) {
                   // The file has to go first, since a folder cannot be created under a name
                   // already taken.
                   std::filesystem::remove(t / "classic/lock@2x.png");
                   t.MakeFolder("classic/lock@2x.png");
                   return t / "Классика.skn";
                 },
                 0,
                 "Предупреждение: двойная картинка «lock@2x.png» — не обычный файл: игра покажет "
                 "обычную картинку «lock.png»."},
        Breakage{"cut after its header",
                 Put("classic/2@2x.png", Png(QSize(142, 192), qRgb(0, 0, 0)).left(40)), 0,
                 "Предупреждение: двойная картинка «2@2x.png» не читается: игра покажет обычную "
                 "картинку «2.png»."},
        Breakage{"beside a plain picture too large", Put("classic/3.png", MakeTinyGif(4096, 4096)),
                 0,
                 "Предупреждение: двойная картинка «3@2x.png» не будет использована: обычная "
                 "«3.png» не читается или слишком велика."}));

// Pictures and names in other languages the game will not use, each for its own reason.
const std::string kBody = kHead + ">classic\r\n>png\r\n";
INSTANTIATE_TEST_SUITE_P(
    Languages, SkinCheckBroken,
    testing::Values(
        Breakage{"a picture that does not decode", Put("classic/lock.en.png", "GIF89a, no more"), 0,
                 "Предупреждение: картинка «lock.en.png» не читается: игра покажет обычную "
                 "картинку «lock.png»."},
        Breakage{"a picture of another size", Put("classic/2.de.png", Png(QSize(70, 96), 0)), 0,
                 "Предупреждение: картинка «2.de.png» размером 70×96 должна быть того же "
                 "размера, что обычная «2.png» (71×96)."},
        Breakage{"a language no one knows", Put("classic/2.xx.png", Png(QSize(71, 96), 0)), 0,
                 "Предупреждение: картинка «2.xx.png»: «xx» — не известный код языка"},
        Breakage{"a double size that is not double",
                 Put("classic/11.en@2x.png", Png(QSize(71, 96), 0)), 0,
                 "Предупреждение: двойная картинка «11.en@2x.png» размером 71×96 должна быть "
                 "ровно вдвое больше обычной (71×96)"},
        Breakage{"a double size alone", Put("classic/2.de@2x.png", Png(QSize(142, 192), 0)), 0,
                 "Предупреждение: двойная картинка «2.de@2x.png» без картинки «2.de.png» того же "
                 "языка не будет использована."},
        Breakage{"a name line without a language code",
                 Descriptor(kBody + ">name.en-US=Classic\r\n"), 0,
                 "Предупреждение: строка 6 «>name.en-US=Classic»: после «name.» нужен код языка"},
        Breakage{"a name line without a name", Descriptor(kBody + ">name.de=\r\n"), 0,
                 "Предупреждение: строка 6 «>name.de=»: после кода языка нужны «=» и имя скина"},
        Breakage{"a name in a language no one knows", Descriptor(kBody + ">name.xx=Foo\r\n"), 0,
                 "Предупреждение: строка 6 «>name.xx=Foo»: неизвестный код языка «xx»"},
        Breakage{"two names in one language",
                 Descriptor(kBody + ">name.de=Klassik\r\n>name.de=Klassisch\r\n"), 0,
                 "Предупреждение: строка 7 «>name.de=Klassisch»: имя на языке «de» уже дано в "
                 "строке 6"},
        Breakage{"a name not in UTF-8", Descriptor(kBody + ">name.de=Kl\xE4ssik\r\n"), 0,
                 "имя не в кодировке UTF-8"}));

// The counterpart of the broken twins: it replaces four of them with enlargements made from the
// plain pictures, and the checker must find nothing to remark on.
TEST(SkinCheck, AcceptsGoodDoubleSizePicturesWithoutWarnings) {
  TempFolder temp;
  std::filesystem::copy(kGameFolder + "classic", temp / "classic",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(kGameFolder + "Классика.skn", temp / "Классика.skn");
  // The background, a card, a mark and the lock, so that different kinds of picture are covered.
  for (const char* name : {"field", "2", "point_21", "lock"}) {
    // The joined path ends in a slash, so the bare picture name can be appended directly.
    QImage plain(QString::fromUtf8((temp / "classic/").c_str()) + name + ".png");
    ASSERT_FALSE(plain.isNull()) << name;
    ASSERT_TRUE(plain.scaled(plain.size() * 2)
                    .save(QString::fromUtf8((temp / "classic/").c_str()) + name + "@2x.png"));
  }
  const CheckRun run = SkinCheck(temp / "Классика.skn");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.find("Предупреждение"), std::string::npos) << run.output;
  EXPECT_TRUE(run.output.ends_with("Скин «Классика» годен.\n")) << run.output;
}

// Only the call without a path is tried. Its status 2 keeps a wrong call apart from a refused
// skin, which gives 1.
TEST(SkinCheck, WantsExactlyOneDescriptor) {
  const CheckRun run = SkinCheck("");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("Использование"), std::string::npos);
}

}  // namespace
