// Colour numbers from text and from a skin's color.ini.
#include <gtest/gtest.h>

#include "skins/colors.h"
#include "tests/support/temp_folder.h"

namespace {

// Digits are taken from left to right, each pushing the earlier ones up by four bits, so in "0x1A"
// the leading 0 adds nothing and the x is passed over. Text without a single digit gives 0 and no
// error.
TEST(HexToColor, ReadsHexadecimalKeepingTheLow32Bits) {
  const std::pair<std::string_view, std::uint32_t> cases[] = {
      {"", 0},
      {"0", 0},
      {"00FFFFFF", 0x00FFFFFF},
      {"00266DFF", 0x00266DFF},
      {"FF", 0xFF},
      {"123456789", 0x23456789},  // only the last eight digits count
      {"FFFFFFFFFF", 0xFFFFFFFF},
      {"00ff00", 0x00FF00},      // lower case, as hand-edited files have it
      {" 00 FF 00 ", 0x00FF00},  // anything that is not a digit is skipped
      {"0x1A", 0x1A},
      {"$GZ", 0},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(skins::HexToColor(text), color) << text;
}

TEST(ReadColors, GivesTheDefaultsForWhatIsMissing) {
  TempFolder temp;
  const skins::SkinColors defaults;
  EXPECT_EQ(skins::ReadColors(temp / "none.ini"), defaults);
  EXPECT_EQ(skins::ReadColors(temp.MakeFolder("color.ini")), defaults);
  EXPECT_EQ(skins::ReadColors(temp.MakeFifo("fifo.ini")), defaults);  // must not block
  // A known key under a foreign section must not count.
  EXPECT_EQ(skins::ReadColors(temp.Write("other.ini", "[OTHER]\nTime=FF\n")), defaults);

  // Starts from the defaults, so the comparison also proves that the three keys absent from the
  // file keep theirs.
  skins::SkinColors expected;
  expected.point = 0x123456;
  expected.progress_back = 0xFF;
  EXPECT_EQ(skins::ReadColors(temp.Write("partial.ini",
                                         "[COLOR]\r\nPoint=123456\r\n"
                                         "Progress_Back=FF\r\n")),
            expected);
}

// The value of amount_cards shows that the trailing comment has to be cut before the digits are
// read: "cards left" holds the digits c, a, d, e and f, which would turn 33 into 0x33CADEF. The
// time under [other] and the second Time must both be ignored.
TEST(ReadColors, MatchesSectionAndKeysWithoutRegardToCase) {
  TempFolder temp;
  const std::string path = temp.Write("color.ini",
                                      "; skin colours\n"
                                      "[other]\ntime=1\n"
                                      "[color]\n"
                                      "TIME = 00000011\n"
                                      "point=22\n"
                                      "AMOUNT_CARDS=33 ; cards left\n"
                                      "progress_back=44\n"
                                      "Progress_Front=55\n"
                                      "Time=66\n");  // the first value of a key counts
  EXPECT_EQ(skins::ReadColors(path), (skins::SkinColors{0x11, 0x22, 0x33, 0x44, 0x55}));
}

TEST(ReadColors, CutsValuesAt2047Characters) {
  TempFolder temp;
  // Digits past the 2047th character of a value are not read.
  const std::string long_value = std::string(2040, '0') + "1234567" + "89ABCDEF";
  // The 2040 zeros and "1234567" fill the 2047 characters exactly, giving 0x01234567. Reading one
  // character more would give 0x12345678, and reading everything 0x89ABCDEF. The 300 blanks before
  // the value of Point stay well within the limit, and the keys after the long line must still be
  // found.
  const std::string path =
      temp.Write("color.ini", "[COLOR]\nTime=" + long_value + "\nPoint=" + std::string(300, ' ') +
                                  "00ABCDEF\nAmount_cards=12\n");
  const skins::SkinColors colors = skins::ReadColors(path);
  EXPECT_EQ(colors.time, 0x01234567u);
  EXPECT_EQ(colors.point, 0x00ABCDEFu);
  EXPECT_EQ(colors.amount_cards, 0x12u);
}

TEST(ReadColors, RefusesAFileOver64KiB) {
  TempFolder temp;
  const std::string entries = "[COLOR]\nTime=FF\n";
  struct Case {
    std::size_t size;
    bool read;
  };
  for (const Case& c : {Case{64 * 1024, true}, Case{64 * 1024 + 1, false}, Case{8 << 20, false}}) {
    // The padding brings the file to exactly c.size bytes and forms one comment line, so only the
    // size can decide whether Time is read. Above the limit the whole file is refused, even though
    // its entry stands at the very start.
    const std::string path =
        temp.Write("color.ini", entries + std::string(c.size - entries.size(), ';'));
    EXPECT_EQ(skins::ReadColors(path).time, c.read ? 0xFFu : skins::SkinColors{}.time) << c.size;
  }
}

}  // namespace
