// RC4, Base64 and CryptFile against known answers and their silent cases.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "storage/base64.h"
#include "storage/crypto.h"
#include "storage/rc4.h"
#include "tests/support/temp_folder.h"

namespace storage {
namespace {

// Tests the cipher in layers: the RC4 stream, the Base64 text that makes keys, then whole files
// enciphered in place. Hex makes binary results comparable with written vectors, and Keystream
// exposes the stream itself. The file tests share a fixture with a folder and a key, and check
// CryptFile against RC4 run in memory over the same bytes.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // Unsigned, because a plain char of 0x80 or more may be negative and would give a negative
  // index. The byte 0xb2 becomes "b" and "2".
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// RC4 XORs its stream into the data, so zero bytes come out as the stream itself. The stream
// cannot be entered midway: for offset 16 and length 16, 32 bytes are produced and the first 16
// dropped.
std::string Keystream(std::string_view key, std::size_t offset, std::size_t length) {
  RC4 cipher;
  cipher.SetKey(key);
  std::string zeros(offset + length, '\0');
  cipher.Apply(zeros);
  return zeros.substr(offset);
}

TEST(RC4Test, KnownAnswers) {
  // RFC 6229, 40-bit key 0x0102030405, keystream at offsets 0 and 16.
  const std::string key = "\x01\x02\x03\x04\x05";
  EXPECT_EQ(Hex(Keystream(key, 0, 16)), "b2396305f03dc027ccc3524a0a1118a8");
  EXPECT_EQ(Hex(Keystream(key, 16, 16)), "6982944f18fc82d589c403a47a0d0919");
  // The classic plaintext vectors.
  const struct {
    const char* key;
    const char* plain;
    // Written in hex, so the nine letters of "Plaintext" give 18 digits.
    const char* cipher;
  } cases[] = {{"Key", "Plaintext", "bbf316e8d940af0ad3"},
               {"Wiki", "pedia", "1021bf0420"},
               {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"}};
  for (const auto& c : cases) {
    // A new cipher for each case, since Apply moves the stream onward and the next case must begin
    // at its start.
    RC4 cipher;
    cipher.SetKey(c.key);
    std::string data = c.plain;
    cipher.Apply(data);
    EXPECT_EQ(Hex(data), c.cipher) << c.key;
  }
}

TEST(RC4Test, KeysAreCutAt255Bytes) {
  const std::string long_key(300, 'k');
  const std::string cut(255, 'k');
  EXPECT_EQ(Keystream(long_key, 0, 64), Keystream(cut, 0, 64));
  // Both keys here have 255 bytes and differ in the last one only. This shows that byte 255 still
  // counts; a cut at 254 would pass the check above.
  EXPECT_NE(Keystream(std::string(254, 'k') + "x", 0, 64), Keystream(cut, 0, 64));
}

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) EXPECT_EQ(Base64Encode(plain), encoded) << plain;
  // The explicit length keeps the zero byte, which would otherwise end the string. The bits of ff
  // fe 00 split into 63, 63, 56 and 0, which are "/", "/", "4" and "A".
  EXPECT_EQ(Base64Encode(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(Base64Test, TwentyCharacterKeyTextGivesPaddedKey) {
  const std::string key = KeyFromText("ABCDEFGHIJKLMNOPQRST");
  // Twenty bytes are six groups of three and two bytes over: 24 characters, then four more ending
  // in one "=".
  EXPECT_EQ(key.size(), 28u);
  EXPECT_EQ(key.back(), '=');
  // The padding is part of the key: cutting it changes the cipher.
  EXPECT_NE(Keystream(key, 0, 32), Keystream(key.substr(0, 27), 0, 32));
}

// GoogleTest builds a new fixture for each test, so no test sees files left by another.
class CryptFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string key = KeyFromText("Rz7Kq2VbN4mW8xTp3LdY");
};

TEST_F(CryptFileTest, TwiceGivesTheOriginalAndMatchesTheStream) {
  const std::string plain = "Анна=15200\r\nБорис=9000\r\n";
  folder.Write("result.21", plain);
  CryptFile(folder / "result.21", key);
  const std::string enciphered = folder.Read("result.21");
  // A stream cipher adds no header or padding, so the length stays the same.
  EXPECT_EQ(enciphered.size(), plain.size());
  EXPECT_NE(enciphered, plain);
  // Undoing itself is not enough, as other transformations do that too. The file must equal plain
  // RC4 started afresh with this key.
  RC4 cipher;
  cipher.SetKey(key);
  std::string expected = plain;
  cipher.Apply(expected);
  EXPECT_EQ(enciphered, expected);
  // The second pass XORs the same stream again, which cancels the first.
  CryptFile(folder / "result.21", key);
  EXPECT_EQ(folder.Read("result.21"), plain);
}

TEST_F(CryptFileTest, SilentCases) {
  // A missing file is not created.
  CryptFile(folder / "missing.21", key);
  EXPECT_FALSE(folder.Exists("missing.21"));
  // An empty file stays empty.
  folder.Write("empty.21", "");
  CryptFile(folder / "empty.21", key);
  EXPECT_TRUE(folder.Exists("empty.21"));
  EXPECT_EQ(folder.Read("empty.21"), "");
  // One byte gives one byte.
  folder.Write("one.21", "x");
  CryptFile(folder / "one.21", key);
  EXPECT_EQ(folder.Read("one.21").size(), 1u);
  // A folder or a FIFO of that name is not a file: nothing is opened for long or changed.
  std::filesystem::create_directory(folder / "dir.21");
  CryptFile(folder / "dir.21", key);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.21"));
  // Opening a FIFO normally waits for the other end, and nobody opens it here, so a CryptFile that
  // did so could hang the test. Reaching the next check shows that it returned.
  ASSERT_EQ(::mkfifo((folder / "fifo.21").c_str(), 0600), 0);
  CryptFile(folder / "fifo.21", key);
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo.21"));
}

TEST_F(CryptFileTest, KeepsPermissionBits) {
  folder.Write("result.21", "abc");
  // 0640 differs from the 0644 that new files usually get and from the 0600 of mkstemp, so a
  // replacement with default bits would be noticed.
  ASSERT_EQ(::chmod((folder / "result.21").c_str(), 0640), 0);
  CryptFile(folder / "result.21", key);
  struct stat info {};
  ASSERT_EQ(::stat((folder / "result.21").c_str(), &info), 0);
  // The mask drops the file type, which st_mode holds as well, and keeps the permission, set-id
  // and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace storage
