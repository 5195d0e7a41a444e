// Descriptor lines and the validation of descriptors and skin folders.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "skins/colors.h"
#include "skins/descriptor.h"
#include "skins/discovery.h"
#include "skins/skin_check.h"
#include "tests/support/skin_fixture.h"

namespace {

using skins::SkinFault;
using namespace std::string_literals;
using namespace std::string_view_literals;
using Lines = std::vector<std::string>;

// CR LF counts as one line end, while a lone CR or LF is an end by itself; so "a\r\n\r\n" is "a"
// and an empty line, with nothing after the last end. Lines beyond max_lines are dropped silently:
// the second member of the expected result, the number of a line that is too long, stays 0 in
// every case.
TEST(ReadDescriptorLines, SplitsByTheLineRules) {
  struct Case {
    std::string_view bytes;
    std::size_t max_lines;
    Lines lines;
  };
  // The sv suffix keeps the length of literals with a NUL inside; a plain literal would end there
  // and never test the rule.
  const Case cases[] = {
      {"a\r\nb\r\nc", 5, {"a", "b", "c"}},
      {"a\nb\rc\r\n", 5, {"a", "b", "c"}},  // mixed ends; a final end adds no line
      {"a\n\rb", 5, {"a", "", "b"}},        // LF CR: a line end, then an empty line
      {"a\r\rb", 5, {"a", "", "b"}},
      {"a\r\n\r\n", 5, {"a", ""}},
      {"", 5, {}},
      {"\r\n", 5, {""}},
      {"a\nb\0c\nd"sv, 5, {"a", "b"}},  // a NUL ends the text
      {"\0a\nb"sv, 5, {}},
      {" a \t\nb", 5, {" a \t", "b"}},  // blanks kept
      {"1\n2\n3\n4\n5\n6\n7", 5, {"1", "2", "3", "4", "5"}},
      {"1\n2\n3", 2, {"1", "2"}},
  };
  TempFolder temp;
  for (const Case& c : cases) {
    const std::string path = temp.Write("d.skn", c.bytes);
    EXPECT_EQ(skins::ReadDescriptorLines(path, c.max_lines), (skins::DescriptorLines{c.lines, 0}))
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(ReadDescriptorLines, StopsAtTheFirstLineLongerThanAnyValidOne) {
  const std::string fixed(skins::kMaxDescriptorLine, 'x');
  const std::string folder(skins::kMaxFolderLine, 'f');
  struct Case {
    std::string bytes;
    Lines lines;
    std::size_t too_long;
  };
  const Case cases[] = {
      {fixed + "\n" + fixed + "\n" + fixed + "\n" + folder + "\n" + fixed,
       {fixed, fixed, fixed, folder, fixed},
       0},
      {fixed + "x\nb", {}, 1},
      {"a\r\n" + fixed + "x", {"a"}, 2},
      {"a\nb\nc\n" + folder + "f\ne", {"a", "b", "c"}, 4},
      {"a\nb\nc\n" + fixed + "x\ne", {"a", "b", "c", fixed + "x", "e"}, 0},  // a folder may
      {"a\nb\nc\nd\n" + fixed + "x", {"a", "b", "c", "d"}, 5},
      {"a\nb\nc\nd\ne\n" + folder + folder, {"a", "b", "c", "d", "e"}, 0},  // never read
  };
  TempFolder temp;
  for (const Case& c : cases) {
    const std::string path = temp.Write("d.skn", c.bytes);
    EXPECT_EQ(skins::ReadDescriptorLines(path), (skins::DescriptorLines{c.lines, c.too_long}))
        << c.bytes.size() << " bytes";
  }
}

// The real file system, counting the bytes read.
struct CountingFileAccess : skins::FileAccess {
  // Adds up over the life of the object, so each case makes a new one.
  std::size_t bytes = 0;
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    const ssize_t got = FileAccess::Read(fd, buffer, size);
    // A failed read returns -1, which would wrap to a huge count if it were added.
    if (got > 0) bytes += std::size_t(got);
    return got;
  }
};

// A descriptor may be of any size, yet only a bounded part of it may be read. The limit must hold
// both when a line never ends and when endless line ends follow five good lines; in the second
// case the skin is still valid.
TEST(ReadDescriptor, ReadsAFewKilobytesOfAnyFileAtMost) {
  TempFolder temp;
  MakeSkinFolder(temp, "sk", "png");
  const std::string valid = DescriptorText(">sk", ">png");
  // The leading '>' counts towards the limit, so one character less after it makes lines of
  // exactly the longest permitted length. They read well, but the skin fails because the temporary
  // folder has no such skin folder.
  const std::string longest = DescriptorText(">" + std::string(skins::kMaxFolderLine - 1, 's'),
                                             ">" + std::string(skins::kMaxDescriptorLine - 1, 'p'));
  struct Case {
    const char* what;
    std::string bytes;
    bool valid_descriptor;
    bool valid_skin;
  };
  const Case cases[] = {
      {"a line of 8 MiB", std::string(8 << 20, 'x'), false, false},
      {"a folder line of 8 MiB", valid.substr(0, 52) + ">" + std::string(8 << 20, 's'), false,
       false},
      {"8 MiB of line ends after five lines", valid + std::string(8 << 20, '\n'), true, true},
      {"five lines of the longest lengths", longest, true, false},
  };
  for (const Case& c : cases) {
    CountingFileAccess files;
    const std::string path = temp.Write("a.skn", c.bytes);
    const skins::DescriptorReading reading = skins::ReadDescriptor(path, files);
    EXPECT_EQ(reading.error, 0) << c.what;  // a broken skin, not a failed read
    EXPECT_EQ(reading.descriptor.has_value(), c.valid_descriptor) << c.what;
    // Must come before ValidateSkin, which reads through the same counter and would add its own
    // bytes.
    EXPECT_LE(files.bytes, skins::kMaxDescriptorBytes) << c.what;
    EXPECT_EQ(skins::ValidateSkin(path, temp.path(), files), c.valid_skin) << c.what;
  }
  const auto report = skins::CheckSkin(temp.Write("b.skn", cases[1].bytes), temp.path());
  EXPECT_EQ(report.fault, SkinFault::kLineTooLong);
  EXPECT_EQ(report.line, 4);
}

// The result is nullopt when there is no file to read, which differs from the empty list an empty
// file gives.
TEST(ReadDescriptorLines, ReadsOnlyRegularFiles) {
  TempFolder temp;
  EXPECT_EQ(skins::ReadDescriptorLines(temp / "missing.skn"), std::nullopt);
  EXPECT_EQ(skins::ReadDescriptorLines(temp.MakeFolder("folder.skn")), std::nullopt);
  // Opening a FIFO for reading would wait for a writer forever.
  EXPECT_EQ(skins::ReadDescriptorLines(temp.MakeFifo("fifo.skn")), std::nullopt);
}

// The first character is dropped without a look at what it is, and the rest is kept as it stands,
// trailing blank included. An empty line has nothing to drop and gives an empty string, still a
// descriptor; four lines give none.
TEST(ReadDescriptor, DropsTheFirstCharacterOfLinesFourAndFive) {
  TempFolder temp;
  // The fallback to an empty descriptor turns a failed reading into a plain mismatch instead of an
  // access to an empty optional.
  EXPECT_EQ(skins::ReadDescriptor(temp.Write("a.skn", DescriptorText("#my skin ", "*png")))
                .descriptor.value_or(skins::SkinDescriptor{})
                .folder,
            "my skin ");
  const auto empty_lines =
      skins::ReadDescriptor(temp.Write("b.skn", DescriptorText("", ""))).descriptor;
  ASSERT_TRUE(empty_lines);
  EXPECT_EQ(empty_lines->folder, "");
  EXPECT_EQ(empty_lines->ext, "");
  EXPECT_EQ(skins::ReadDescriptor(temp.Write("c.skn", "1\n2\n3\n4\n")).descriptor, std::nullopt);
}

// The four characters cut off are ASCII, one byte each, so the multi-byte Cyrillic letters before
// them stay whole. A file named only ".skn" has an empty name.
TEST(SkinName, IsTheFileNameWithoutItsLastFourCharacters) {
  EXPECT_EQ(skins::SkinName("/games/vimbo/Классика.skn"), "Классика");
  EXPECT_EQ(skins::SkinName("/games/vimbo/.skn"), "");
  EXPECT_EQ(skins::SkinName("/games/vimbo/Ночь.SKN"), "Ночь");
}

// Each case writes the descriptor `name` with `text` into a program folder that holds a complete
// skin folder "sk" with png pictures, then changes what `setup` changes.
struct ValidationCase {
  const char* what;
  std::string name;
  std::string text;
  // May be null. Runs once the skin folder exists but before the descriptor is written, so it can
  // also occupy the descriptor's own name.
  std::function<void(const TempFolder&)> setup;
  SkinFault fault;
};

// GoogleTest finds this by its name and argument types and prints the case's title in place of the
// raw bytes of the struct.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.what; }

class ValidateSkinTest : public testing::TestWithParam<ValidationCase> {};

TEST_P(ValidateSkinTest, FindsTheFirstFault) {
  const ValidationCase& c = GetParam();
  TempFolder temp;
  MakeSkinFolder(temp, "sk", "png");
  if (c.setup) c.setup(temp);
  const std::string path = temp / c.name;
  // A setup may have put a folder or a FIFO here already. Writing then would fail or, with a FIFO,
  // wait for a reader.
  if (!std::filesystem::exists(path)) temp.Write(c.name, c.text);
  const skins::SkinReport report = skins::CheckSkin(path, temp.path());
  EXPECT_EQ(report.fault, c.fault) << c.what;
  // ValidateSkin must agree with CheckSkin in every case: true exactly when there is no fault.
  EXPECT_EQ(skins::ValidateSkin(path, temp.path()), c.fault == SkinFault::kNone) << c.what;
}

const std::string kValid = DescriptorText(">sk", ">png");
// The lambda captures the name by value because it runs long after this call has returned.
auto Remove(std::string name) {
  return [name](const TempFolder& t) { std::filesystem::remove(t / name); };
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ValidateSkinTest,
    testing::Values(
        // The fixture has neither field.png nor point_1.png: neither is required.
        ValidationCase{"valid", "a.skn", kValid, nullptr, SkinFault::kNone},
        ValidationCase{"LF ends", "a.skn", DescriptorText(">sk", ">png", "\n"), nullptr,
                       SkinFault::kNone},
        ValidationCase{"lone CR ends, no end after line 5", "a.skn",
                       ">VIMBO21\r>CARDS\r>(C) BRANTLEWIK SOFTWARE GROUP\r>sk\r>png", nullptr,
                       SkinFault::kNone},
        ValidationCase{"junk after five lines and a NUL", "a.skn", kValid + "anything\r\n\0more"s,
                       nullptr, SkinFault::kNone},
        ValidationCase{"magic line in lower case", "a.skn",
                       ">vimbo21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n>sk\r\n>png",
                       nullptr, SkinFault::kWrongMagicLine},
        ValidationCase{"trailing blank", "a.skn", ">VIMBO21 " + kValid.substr(8), nullptr,
                       SkinFault::kWrongMagicLine},
        ValidationCase{"byte-order mark", "a.skn", "\xEF\xBB\xBF" + kValid, nullptr,
                       SkinFault::kWrongMagicLine},
        ValidationCase{"LF CR ends make line 2 empty", "a.skn",
                       DescriptorText(">sk", ">png", "\n\r"), nullptr, SkinFault::kWrongMagicLine},
        ValidationCase{"NUL inside line 3", "a.skn",
                       ">VIMBO21\r\n>CARDS\r\n>(C) BRANTLEWIK\0 SOFTWARE GROUP\r\n>sk\r\n>png"s,
                       nullptr, SkinFault::kTooFewLines},
        ValidationCase{"four lines", "a.skn",
                       ">VIMBO21\r\n>CARDS\r\n>(C) BRANTLEWIK SOFTWARE GROUP\r\n>sk\r\n", nullptr,
                       SkinFault::kTooFewLines},
        ValidationCase{"empty file", "a.skn", "", nullptr, SkinFault::kTooFewLines},
        ValidationCase{">PNG finds png files", "a.skn", DescriptorText(">sk", ">PNG"), nullptr,
                       SkinFault::kNone},
        ValidationCase{"first character dropped whatever it is", "a.skn",
                       DescriptorText("xsk", "-png"), nullptr, SkinFault::kNone},
        ValidationCase{"extension with a trailing blank", "a.skn", DescriptorText(">sk", ">png "),
                       nullptr, SkinFault::kBadPictureExtension},
        ValidationCase{"extension with its dot", "a.skn", DescriptorText(">sk", ">.png"), nullptr,
                       SkinFault::kBadPictureExtension},
        ValidationCase{"TIFF", "a.skn", DescriptorText(">sk", ">tif"), nullptr,
                       SkinFault::kBadPictureExtension},
        ValidationCase{"x.sknx", "x.sknx", kValid, nullptr, SkinFault::kLongExtension},
        ValidationCase{"a folder named x.skn", "x.skn", "",
                       [](const TempFolder& t) { t.MakeFolder("x.skn"); }, SkinFault::kNotReadable},
        ValidationCase{"a FIFO named x.skn", "x.skn", "",
                       [](const TempFolder& t) { t.MakeFifo("x.skn"); }, SkinFault::kNotReadable},
        ValidationCase{"no such folder", "a.skn", DescriptorText(">other", ">png"), nullptr,
                       SkinFault::kNoFolder},
        ValidationCase{"folder line names a file", "a.skn", DescriptorText(">sk/2.png", ">png"),
                       nullptr, SkinFault::kNoFolder},
        ValidationCase{"nested folder with backslashes, other case", "a.skn",
                       DescriptorText(">Skins\\Classic", ">png"),
                       [](const TempFolder& t) {
                         // MakeFolder returns the path of the new folder, so "sk" becomes
                         // "skins/CLASSIC". The descriptor asks for "Skins\Classic", which needs
                         // the backslash taken as a separator and both parts matched without
                         // regard to case.
                         std::filesystem::rename(t / "sk", t.MakeFolder("skins") + "/CLASSIC");
                       },
                       SkinFault::kNone},
        ValidationCase{"missing point_21", "a.skn", kValid, Remove("sk/point_21.png"),
                       SkinFault::kMissingFile},
        ValidationCase{"missing color.ini", "a.skn", kValid, Remove("sk/color.ini"),
                       SkinFault::kMissingFile},
        ValidationCase{"a folder named 2.png", "a.skn", kValid,
                       [](const TempFolder& t) {
                         // The picture has to go first, since a folder cannot be made under a name
                         // in use. The name then exists, but not as a regular file, and counts as
                         // missing.
                         std::filesystem::remove(t / "sk/2.png");
                         t.MakeFolder("sk/2.png");
                       },
                       SkinFault::kMissingFile},
        ValidationCase{"a FIFO named lock.png", "a.skn", kValid,
                       [](const TempFolder& t) {
                         // As with the folder above, the name must be free before the FIFO is
                         // made; checking the skin must not open it and wait.
                         std::filesystem::remove(t / "sk/lock.png");
                         t.MakeFifo("sk/lock.png");
                       },
                       SkinFault::kMissingFile},
        ValidationCase{"pictures in the wrong format", "a.skn", DescriptorText(">sk", ">bmp"),
                       nullptr, SkinFault::kMissingFile}));

// Checks the details that come with a fault. For a missing picture, text is the bare file name and
// path the full one; for a wrong line, line counts from 1 and text repeats the line as it was
// read.
TEST(CheckSkin, ReportsWhereTheFaultIs) {
  TempFolder temp;
  MakeSkinFolder(temp, "sk", "gif", "point_x.gif");
  const auto report =
      skins::CheckSkin(temp.Write("a.skn", DescriptorText(">sk", ">gif")), temp.path());
  EXPECT_EQ(report.fault, SkinFault::kMissingFile);
  EXPECT_EQ(report.text, "point_x.gif");
  // Joined without a separator, as temp.path() already ends with a slash.
  EXPECT_EQ(report.path, temp.path() + "sk/point_x.gif");

  // Only the small c in "(c)" differs from the required line, enough to be refused.
  const auto line3 = skins::CheckSkin(
      temp.Write("b.skn", ">VIMBO21\n>CARDS\n>(c) BRANTLEWIK SOFTWARE GROUP\n>sk\n>gif"),
      temp.path());
  EXPECT_EQ(line3.fault, SkinFault::kWrongMagicLine);
  EXPECT_EQ(line3.line, 3);
  EXPECT_EQ(line3.text, ">(c) BRANTLEWIK SOFTWARE GROUP");

  // The final line end adds no third line, so line_count is 2.
  const auto short_file = skins::CheckSkin(temp.Write("c.skn", ">VIMBO21\n>CARDS\n"), temp.path());
  EXPECT_EQ(short_file.fault, SkinFault::kTooFewLines);
  EXPECT_EQ(short_file.line_count, 2u);
}

}  // namespace

namespace {

// The real file system with one call made to fail.
struct FailingFileAccess : skins::FileAccess {
  // Empty means that no call fails. A test can set it halfway, so the same object first works and
  // then breaks.
  std::string fail;  // "read" or "list"
  int error = EIO;
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    if (fail != "read") return FileAccess::Read(fd, buffer, size);
    // Setting errno and returning -1 is how a POSIX read reports failure, so the callers take
    // their ordinary error path.
    errno = error;
    return -1;
  }
  std::optional<std::vector<std::string>> ListFolder(const char* folder) override {
    if (fail != "list") return FileAccess::ListFolder(folder);
    errno = error;
    // A missing list, unlike an empty one, says that the folder could not be listed.
    return std::nullopt;
  }
};

// The descriptors are empty, so the search goes by name and file type alone. For "dusk" the exact
// name belongs to a folder, and the search must go on to DUSK.skn. The Cyrillic name needs Unicode
// case rules, as its capital differs beyond ASCII. The test relies on a file system that tells
// dusk.skn from DUSK.skn.
TEST(FindDescriptor, FindsTheNameAsWrittenOrInAnyLetterCase) {
  TempFolder temp;
  temp.Write("Ночь.SKN", "");
  temp.Write("day.skn", "");
  temp.MakeFolder("dusk.skn");
  temp.Write("DUSK.skn", "");
  EXPECT_EQ(skins::FindDescriptor(temp.path(), "day"), temp / "day.skn");
  EXPECT_EQ(skins::FindDescriptor(temp.path(), "ночь"), temp / "Ночь.SKN");
  EXPECT_EQ(skins::FindDescriptor(temp.path(), "dusk"), temp / "DUSK.skn");  // not the folder
  EXPECT_EQ(skins::FindDescriptor(temp.path(), "dawn"), std::nullopt);
}

TEST(SkinFileAccess, FailuresAreReportedNotTakenForContent) {
  TempFolder temp;
  MakeSkinFolder(temp, "skin", "png");
  const std::string descriptor = temp.Write("a.skn", DescriptorText(">skin", ">png"));
  temp.Write("skin/color.ini", "[COLOR]\nTime=00123456\n");
  FailingFileAccess files;
  // These two run while nothing fails yet. They show that the skin is good, so the empty results
  // below can come only from the failing calls.
  ASSERT_EQ(skins::ReadDescriptor(descriptor, files).error, 0);
  ASSERT_EQ(skins::DiscoverSkins(temp.path(), files), std::vector<std::string>{descriptor});

  files.fail = "read";
  files.error = EACCES;
  const skins::DescriptorReading reading = skins::ReadDescriptor(descriptor, files);
  // The error number comes through unchanged, which separates a failed read from a broken
  // descriptor, where error is 0.
  EXPECT_EQ(reading.error, EACCES);
  EXPECT_EQ(reading.descriptor, std::nullopt);
  // Colours and discovery have no place for an error: the first fall back to the defaults, the
  // second leaves out the skin it could not read.
  EXPECT_EQ(skins::ReadColors(temp / "skin/color.ini", files), skins::SkinColors{});
  EXPECT_EQ(skins::DiscoverSkins(temp.path(), files), std::vector<std::string>{});

  files.fail = "list";
  EXPECT_EQ(skins::DiscoverSkins(temp.path(), files), std::vector<std::string>{});
  // A name that only exists in another letter case cannot be found without the listing.
  EXPECT_EQ(skins::FindDescriptor(temp.path(), "A", files), std::nullopt);
}

}  // namespace

// The lines after the fifth that name the skin in other languages, and the name a language gets.
TEST(NamesFromLines, ReadsTheNameLinesAfterTheFifth) {
  // The fixed lines fill the first five places, so the names begin at the sixth. The first
  // character of a name line may be anything, as in "#name.de". The first entry for a language
  // wins, and results keep the order of the lines. The lines for "EN", for an empty name and
  // without an equals sign add nothing.
  const Lines lines = {">VIMBO21",
                       ">CARDS",
                       ">(C) BRANTLEWIK SOFTWARE GROUP",
                       ">sk",
                       ">png",
                       ">name.en=Classic",
                       ">name.en=Second",
                       "#name.de=Klassik",
                       ">name.pt_BR=Clássico",
                       ">name.EN=Upper",
                       ">name.fr=",
                       ">name.it",
                       "a line of its own",
                       ">name.es_419=Clásico"};
  const std::vector<skins::LanguageName> names = skins::NamesFromLines(lines);
  EXPECT_EQ(
      names,
      (std::vector<skins::LanguageName>{
          {"en", "Classic"}, {"de", "Klassik"}, {"pt_BR", "Clássico"}, {"es_419", "Clásico"}}));
  // The first five lines are never names, even in the form of one.
  EXPECT_TRUE(skins::NamesFromLines({">name.en=A", ">name.de=B", "", "", ""}).empty());

  // A regional language falls back to its plain one, so en_GB shows the name for en. It does not
  // work the other way: pt does not take the name for pt_BR, nor es that for es_419.
  const std::pair<const char*, std::optional<std::string>> shown[] = {
      {"en", "Classic"},    {"en_GB", "Classic"}, {"pt_BR", "Clássico"},
      {"pt", std::nullopt}, {"es", std::nullopt}, {"uk", std::nullopt}};
  for (const auto& [language, name] : shown) {
    const std::string* found = skins::NameIn(names, language);
    // NameIn returns a null pointer when no name fits; turning it into an optional avoids reading
    // through it and lets both outcomes be compared at once.
    EXPECT_EQ(found == nullptr ? std::nullopt : std::optional<std::string>(*found), name)
        << language;
  }
}

// A line after the fifth too long to be a name ends the reading, not the skin.
TEST(ReadDescriptorLines, ALongLineAfterTheFifthEndsTheNames) {
  TempFolder temp;
  MakeSkinFolder(temp, "sk", "png");
  const std::string path = temp.Write("a.skn", DescriptorText(">sk", ">png") + ">name.en=A\r\n" +
                                                   std::string(skins::kMaxDescriptorLine + 1, 'x') +
                                                   "\r\n>name.de=B\r\n");
  const auto lines = skins::ReadDescriptorLines(path);
  ASSERT_TRUE(lines);
  // Within the first five lines such a length would set too_long and make the skin faulty; here it
  // must stay 0.
  EXPECT_EQ(lines->too_long, 0u);
  EXPECT_EQ(skins::NamesFromLines(lines->lines), (std::vector<skins::LanguageName>{{"en", "A"}}));
  // CheckSkin must come to the same result: no fault, and the names read before the long line.
  const skins::SkinReport report = skins::CheckSkin(path, temp.path());
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(report.names, (std::vector<skins::LanguageName>{{"en", "A"}}));
}
