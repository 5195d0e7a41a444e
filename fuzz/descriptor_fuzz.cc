// The descriptor reader and the skin validator on any bytes as "a.skn", beside a complete skin
// folder "sk" of png, gif and bmp pictures, so that valid descriptors are within reach.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "skins/descriptor.h"
#include "skins/skin_check.h"

namespace {

// The real file system, counting the bytes read.
struct CountingFileAccess : skins::FileAccess {
  std::size_t bytes = 0;
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    const ssize_t got = FileAccess::Read(fd, buffer, size);
    if (got > 0) bytes += static_cast<std::size_t>(got);
    return got;
  }
};

std::string folder;

void Touch(const std::string& path) { std::ofstream(path, std::ios::binary); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = MakeFuzzFolder();
  std::filesystem::create_directories(folder + "sk");
  for (const char* ext : {"png", "gif", "bmp"}) {
    for (const std::string& name : skins::RequiredFileNames(ext)) Touch(folder + "sk/" + name);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = folder + "a.skn";
  // A new file each time: truncating one in place makes some file systems flush it on close.
  ::unlink(path.c_str());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  CountingFileAccess files;
  const auto read = skins::ReadDescriptorLines(path, 5, files);
  FUZZ_CHECK(read.has_value());
  FUZZ_CHECK(files.bytes <= skins::kMaxDescriptorBytes);
  FUZZ_CHECK(read->lines.size() <= 5);
  for (std::size_t n = 0; n < read->lines.size(); ++n) {
    FUZZ_CHECK(read->lines[n].size() <= skins::MaxDescriptorLine(n + 1));
    FUZZ_CHECK(read->lines[n].find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
  }
  FUZZ_CHECK(read->too_long == 0 || read->too_long == read->lines.size() + 1);

  const skins::SkinReport report = skins::CheckSkin(path, folder, files);
  FUZZ_CHECK(skins::ValidateSkin(path, folder, files) == report.ok());
  const skins::DescriptorReading reading = skins::ReadDescriptor(path, files);
  FUZZ_CHECK(reading.error == 0);
  FUZZ_CHECK(reading.descriptor.has_value() == (read->too_long == 0 && read->lines.size() == 5));
  FUZZ_CHECK((report.fault == skins::SkinFault::kLineTooLong) == (read->too_long != 0));
  if (report.ok()) {
    for (int n = 0; n < 3; ++n) FUZZ_CHECK(read->lines[n] == skins::kMagicLines[n]);
    FUZZ_CHECK(reading.descriptor.has_value());
  }
  return 0;
}
