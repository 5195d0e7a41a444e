// The real file system, and the read, atomic replace and remove built on it.
#include "storage/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "storage/file_error.h"

namespace storage {

int FileSystem::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags | O_CLOEXEC, mode);
}
int FileSystem::MakeTemp(std::string& path_template) {
  return ::mkostemp(path_template.data(), O_CLOEXEC);
}
ssize_t FileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
ssize_t FileSystem::Write(int fd, const void* buffer, std::size_t size) {
  return ::write(fd, buffer, size);
}
int FileSystem::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileSystem::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileSystem::Fdatasync(int fd) { return ::fdatasync(fd); }
int FileSystem::Fsync(int fd) { return ::fsync(fd); }
int FileSystem::Close(int fd) { return ::close(fd); }
int FileSystem::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileSystem::Unlink(const char* path) { return ::unlink(path); }
int FileSystem::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int FileSystem::Mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }

FileSystem& FileSystem::Default() {
  static FileSystem real;
  return real;
}

bool IsRegularFile(FileSystem& fs, const std::string& path) {
  struct stat info {};
  return fs.Stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// The folder part of path, "." when it has none.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t DefaultCreateMode() {
  // The mode a plain creat(0666) would give under the current umask.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReadToEnd(FileSystem& fs, int fd, std::string& content) {
  char buffer[16384];
  for (;;) {
    const ssize_t got = fs.Read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> ReadWholeFile(FileSystem& fs, const std::string& path) {
  // O_NONBLOCK keeps a FIFO of that name from blocking the open; it is refused below.
  const int fd = fs.Open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(errno, FileError::Operation::kRead, path);
  }
  struct stat info {};
  if (fs.Fstat(fd, &info) != 0) {
    const int error = errno;
    fs.Close(fd);
    throw FileError(error, FileError::Operation::kRead, path);
  }
  if (!S_ISREG(info.st_mode)) {
    fs.Close(fd);
    return std::nullopt;
  }
  std::string content;
  if (!ReadToEnd(fs, fd, content)) {
    const int error = errno;
    fs.Close(fd);
    throw FileError(error, FileError::Operation::kRead, path);
  }
  fs.Close(fd);
  return content;
}

void ReplaceFile(FileSystem& fs, const std::string& path, std::string_view content) {
  const std::string folder = FolderOf(path);
  std::string temp = folder + "/." + NameOf(path) + ".XXXXXX";
  const int fd = fs.MakeTemp(temp);
  if (fd < 0) throw FileError(errno, FileError::Operation::kCreate, path);

  auto fail = [&](int error, FileError::Operation operation, bool close_fd) {
    if (close_fd) fs.Close(fd);
    fs.Unlink(temp.c_str());
    throw FileError(error, operation, path);
  };

  struct stat old_info {};
  const mode_t mode =
      fs.Stat(path.c_str(), &old_info) == 0 ? (old_info.st_mode & 07777) : DefaultCreateMode();
  if (fs.Fchmod(fd, mode) != 0) fail(errno, FileError::Operation::kWrite, true);

  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t put = fs.Write(fd, content.data() + written, content.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(errno, FileError::Operation::kWrite, true);
    }
    if (put == 0) fail(ENOSPC, FileError::Operation::kWrite, true);
    written += static_cast<std::size_t>(put);
  }
  if (fs.Fdatasync(fd) != 0) fail(errno, FileError::Operation::kFlush, true);
  if (fs.Close(fd) != 0) fail(errno, FileError::Operation::kWrite, false);
  if (fs.Rename(temp.c_str(), path.c_str()) != 0) fail(errno, FileError::Operation::kRename, false);

  // The rename is only durable once the folder's entry is on disk too.
  const int folder_fd = fs.Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder_fd < 0) throw FileError(errno, FileError::Operation::kFlush, folder);
  if (fs.Fsync(folder_fd) != 0 && errno != EINVAL) {
    const int error = errno;
    fs.Close(folder_fd);
    throw FileError(error, FileError::Operation::kFlush, folder);
  }
  fs.Close(folder_fd);
}

void MakeFolders(FileSystem& fs, const std::string& folder) {
  struct stat info {};
  if (folder.empty() || fs.Stat(folder.c_str(), &info) == 0) return;
  // Each folder on the way, shortest first: "/a", "/a/b", ...
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (fs.Stat(part.c_str(), &info) != 0 && fs.Mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      throw FileError(errno, FileError::Operation::kCreateFolder, part);
    }
    if (slash == std::string::npos || slash + 1 == folder.size()) break;
  }
}

void RemoveFile(FileSystem& fs, const std::string& path) {
  if (fs.Unlink(path.c_str()) != 0) throw FileError(errno, FileError::Operation::kRemove, path);
}

}  // namespace storage
