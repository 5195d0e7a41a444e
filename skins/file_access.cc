// The real file system of the skin code, and the regular-file checks and reads.
#include "skins/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace skins {

int FileAccess::Open(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC); }
ssize_t FileAccess::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
int FileAccess::Close(int fd) { return ::close(fd); }
int FileAccess::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileAccess::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int FileAccess::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }

std::optional<std::vector<std::string>> FileAccess::ListFolder(const char* folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder), &::closedir);
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

FileAccess& FileAccess::Default() {
  static FileAccess real;
  return real;
}

bool IsRegularFile(const std::string& path, FileAccess& files) {
  struct stat info {};
  return files.Stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string& path, FileAccess& files) {
  struct stat info {};
  return files.Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int OpenRegularFile(const std::string& path, FileAccess& files) {
  // O_NONBLOCK lets the open of a FIFO return at once; fstat on the open descriptor then refuses
  // it, and also anything swapped in between a stat and the open.
  const int fd = files.Open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info {};
  const int error = files.Fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (error == 0) return fd;
  files.Close(fd);
  errno = error;
  return -1;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t max_bytes,
                                           FileAccess& files) {
  const int fd = OpenRegularFile(path, files);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[8192];
  while (content.size() < max_bytes) {
    const std::size_t want = std::min(sizeof buffer, max_bytes - content.size());
    const ssize_t got = files.Read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      files.Close(fd);
      errno = error;
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  files.Close(fd);
  return content;
}

}  // namespace skins
