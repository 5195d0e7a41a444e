// Every file-system call of the skin code, behind one small interface so that tests can inject
// failures, and the regular-file checks and reads built on it. Nothing here opens what is not a
// regular file: a FIFO named like a skin file would block an open forever.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skins {

// Thin virtual wrappers over the POSIX calls; each returns what the call returns and leaves
// errno as the call left it.
class FileAccess {
 public:
  virtual ~FileAccess() = default;
  virtual int Open(const char* path, int flags);
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual int Close(int fd);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Stat(const char* path, struct stat* info);
  virtual int Lstat(const char* path, struct stat* info);
  // The names in folder in the order the system lists them, without "." and ".."; nullopt, with
  // errno set, when the folder cannot be listed.
  virtual std::optional<std::vector<std::string>> ListFolder(const char* folder);

  // The real file system.
  static FileAccess& Default();
};

bool IsRegularFile(const std::string& path, FileAccess& files = FileAccess::Default());
bool IsFolder(const std::string& path, FileAccess& files = FileAccess::Default());

// Opens path for reading only when it is a regular file; -1 otherwise, with errno set (EINVAL
// for something that is not a regular file). The caller closes it through files.
int OpenRegularFile(const std::string& path, FileAccess& files = FileAccess::Default());

// Reads the regular file at path in pieces of at most piece_size bytes, handing each to consume
// until consume returns false or the file ends. False, with errno set, when path is not a regular
// file or cannot be opened or read.
bool ReadRegularFileInPieces(const std::string& path, std::size_t piece_size,
                             const std::function<bool(std::string_view)>& consume,
                             FileAccess& files = FileAccess::Default());

// At most max_bytes of the regular file at path; nullopt when it is not one or cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t max_bytes,
                                           FileAccess& files = FileAccess::Default());

}  // namespace skins
