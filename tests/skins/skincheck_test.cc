// vimbo21-skincheck on the game's own skins and on broken copies of one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>

#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the skin checker as a separate process and judges it by its exit status and printed text.
// SkinCheck builds the command and collects both results. One test passes it the descriptors that
// DiscoverSkins finds in the game folder; the parameterized one lets each Breakage damage a
// temporary copy, then checks the path its apply returns. The slash at the end of this folder lets
// file names be appended directly.
const std::string kGameFolder = std::string(VIMBO21_GAME_DIR) + "/";

struct CheckRun {
  int status;
  std::string output;
};

// Standard error joins the output, so a test finds a message whichever stream carries it. An empty
// argument adds no word to the command, not an empty one. The quotes keep blanks in a path
// together; the path itself must hold no apostrophe.
CheckRun SkinCheck(const std::string& argument) {
  const std::string command =
      "'" VIMBO21_SKINCHECK "' " + (argument.empty() ? "" : "'" + argument + "'") + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  // No test expects -1, so a checker that cannot be started fails the test.
  if (!pipe) return {-1, ""};
  std::string output;
  char buffer[4096];
  // A count of zero ends the loop. Reading to the end before pclose lets the checker finish
  // writing, however long its output.
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
    output.append(buffer, got);
  }
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not an exit code. A checker killed by a signal has no exit code
  // and yields -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SkinCheck, AcceptsBothSkinsOfTheGameWithoutWarnings) {
  const std::vector<std::string> found = skins::DiscoverSkins(kGameFolder);
  std::vector<std::string> names;
  for (const std::string& path : found) names.push_back(skins::SkinName(path));
  // The found paths come in folder order, which may differ between machines, so the names are
  // sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Классика", "Полночь"}));
  for (const std::string& path : found) {
    const CheckRun run = SkinCheck(path);
    EXPECT_EQ(run.status, 0) << path << "\n" << run.output;
    // The whole output is compared, so one extra warning line fails the test even with status 0.
    EXPECT_EQ(run.output, "Скин «" + skins::SkinName(path) + "» годен.\n");
  }
}

// Each case copies "Классика" into a fresh folder, breaks it, and runs the checker on the copy.
struct Breakage {
  const char* what;
  std::function<std::string(const TempFolder&)> apply;  // returns the descriptor to check
  // In the cases below, 1 is a refused skin and 0 one accepted with a warning.
  int status;
  // A fragment looked for anywhere in the output, so the rest of the wording may change freely.
  std::string says;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.what; }

class SkinCheckBroken : public testing::TestWithParam<Breakage> {};

TEST_P(SkinCheckBroken, SaysWhatIsWrong) {
  TempFolder temp;
  std::filesystem::copy(kGameFolder + "classic", temp / "classic",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(kGameFolder + "Классика.skn", temp / "Классика.skn");
  // The damage is done while the argument is evaluated, so it is complete before the checker
  // starts.
  const CheckRun run = SkinCheck(GetParam().apply(temp));
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

const std::string kHead = ">VIMBO21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n";
// The text is captured by value because the returned function runs long after this call has ended.
auto Descriptor(std::string text) {
  return [text](const TempFolder& t) { return t.Write("Классика.skn", text); };
}
// The name is relative to the temporary folder. Removing an absent file raises nothing, so a
// misspelt name shows up as a failed expectation on the checker's answer.
auto RemoveFile(std::string name) {
  return [name](const TempFolder& t) {
    std::filesystem::remove(t / name);
    return t / "Классика.skn";
  };
}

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
                   // The content stays valid, so the name alone can cause the refusal: with its
                   // dot, ".sknx" has five characters and ".skn" four.
                   std::filesystem::rename(t / "Классика.skn", t / "Классика.sknx");
                   return t / "Классика.sknx";
                 },
                 1, "длиннее четырёх символов"},
        Breakage{"no descriptor", [](const TempFolder& t) { return t / "Нет.skn"; }, 1,
                 "не удаётся прочитать"},
        // Warnings only: the game lists such a skin and shows these pictures empty.
        Breakage{"no background", RemoveFile("classic/field.png"), 0,
                 "Предупреждение: нет фона «field.png»"},
        Breakage{"a picture that does not decode",
                 [](const TempFolder& t) {
                   // The file is present under its expected name, so this reaches decoding and not
                   // the check for missing files.
                   t.Write("classic/7.png", "GIF89a, or so it says");
                   return t / "Классика.skn";
                 },
                 0, "картинка «7.png» не читается"}));

// Status 2 sets wrong usage apart from a refused skin, which gives 1.
TEST(SkinCheck, WantsExactlyOneDescriptor) {
  const CheckRun run = SkinCheck("");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("Использование"), std::string::npos);
}

}  // namespace
