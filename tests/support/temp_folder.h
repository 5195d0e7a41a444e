// A temporary folder for one test's fixtures, removed with everything in it at the end.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Gives a test a uniquely named folder that lives as long as the object. The constructor creates
// it and aborts the process if it cannot; the destructor deletes the whole tree. The other methods
// take names relative to the folder, join them to its path and work on the real file system, and
// those that make something return its full path.
class TempFolder {
 public:
  TempFolder() {
    // An empty TMPDIR counts as unset.
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vimbo21-test-XXXXXX";
    // mkdtemp replaces the X's inside pattern itself.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern + "/";
  }
  ~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending with "/".
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  // Writes content to the file name (relative to the folder), making its folders.
  std::string Write(std::string_view name, std::string_view content) const {
    const std::string file = *this / name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), std::streamsize(content.size()));
    return file;
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(*this / name); }
  std::string MakeFolder(std::string_view name) const {
    const std::string folder = *this / name;
    std::filesystem::create_directories(folder);
    return folder;
  }
  std::string MakeFifo(std::string_view name) const {
    const std::string fifo = *this / name;
    if (::mkfifo(fifo.c_str(), 0600) != 0) std::abort();
    return fifo;
  }

 private:
  std::string path_;
};
