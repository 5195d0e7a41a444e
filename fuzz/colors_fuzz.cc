// The colour file parser on any text: the same colours from the text and from the file, a
// refusal of files over 64 KiB, and HexToColor keeping only the last eight digits.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "skins/colors.h"

namespace {

std::string folder;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = MakeFuzzFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const skins::SkinColors parsed = skins::ParseColors(text);
  FUZZ_CHECK(skins::ParseColors(text) == parsed);

  const std::string path = folder + "color.ini";
  // A new file each time: truncating one in place makes some file systems flush it on close.
  ::unlink(path.c_str());
  std::ofstream(path, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
  FUZZ_CHECK(skins::ReadColors(path) == (size <= 64 * 1024 ? parsed : skins::SkinColors{}));

  std::string digits;
  for (char c : text) {
    if (IsHexDigit(c)) digits += c;
  }
  const std::string last_eight = digits.substr(digits.size() > 8 ? digits.size() - 8 : 0);
  FUZZ_CHECK(skins::HexToColor(text) == skins::HexToColor(last_eight));
  return 0;
}
