// Every operating-system call of storage, behind one interface so that tests can inject
// failures (a full disk, a failed flush or rename) that root cannot provoke with permissions.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Thin virtual wrappers over the POSIX calls; each returns what the call returns and leaves
// errno as the call left it.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const char* path, int flags, mode_t mode = 0);
  virtual int MakeTemp(std::string& path_template);  // mkstemp
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* buffer, std::size_t size);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fdatasync(int fd);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int Stat(const char* path, struct stat* info);
  virtual int Mkdir(const char* path, mode_t mode);

  // The real file system.
  static FileSystem& Default();
};

// True when path names a regular file (a folder of that name is not a file).
bool IsRegularFile(FileSystem& fs, const std::string& path);

// Appends what is left of the open file fd to content; false, with errno set, when a read fails.
bool ReadToEnd(FileSystem& fs, int fd, std::string& content);

// The whole content of the regular file at path, or nullopt when there is none: the path is
// missing or names something else (a folder, a FIFO). A file that is there but cannot be opened
// or read throws FileError with the system's reason.
std::optional<std::string> ReadWholeFile(FileSystem& fs, const std::string& path);

// Replaces the file at path by content atomically: a temporary file in the same folder is
// written, flushed to disk and renamed over path, then the folder is flushed. On any failure the
// temporary file is removed, the old file stays byte for byte, and FileError is thrown. An
// existing file's permission bits are kept.
void ReplaceFile(FileSystem& fs, const std::string& path, std::string_view content);

// Creates the folder (a path ending with "/" or not) and every missing folder on its way, each
// with mode 0700 (less the umask), as the desktop's data folders are made. Throws FileError when
// one cannot be created.
void MakeFolders(FileSystem& fs, const std::string& folder);

// Removes the file at path; throws FileError when that fails.
void RemoveFile(FileSystem& fs, const std::string& path);

}  // namespace storage
