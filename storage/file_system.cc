// The real file system, and the read, atomic replace and remove built on it.
#include "storage/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "storage/text.h"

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
int FileSystem::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }
int FileSystem::ReadLink(const char* path, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(path, buffer, sizeof buffer);
  if (length < 0) return -1;
  if (static_cast<std::size_t>(length) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  target.assign(buffer, static_cast<std::size_t>(length));
  return 0;
}
int FileSystem::Mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
int FileSystem::Flock(int fd, int operation) { return ::flock(fd, operation); }
int FileSystem::ListFolder(const char* path, std::vector<std::string>& names) {
  DIR* folder = ::opendir(path);
  if (folder == nullptr) return -1;
  errno = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  ::closedir(folder);
  errno = error;
  return error == 0 ? 0 : -1;
}
void FileSystem::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

FileSystem& FileSystem::Default() {
  static FileSystem real;
  return real;
}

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

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows in one path

mode_t DefaultCreateMode() {
  // The mode a plain creat(0666) would give under the current umask.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The errno that names what a file that is not a regular one is.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENODEV; }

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

Target FollowLinks(FileSystem& fs, const std::string& path, FileError::Operation operation) {
  Target target{path};
  for (int links = 0;; ++links) {
    if (fs.Lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) throw FileError(errno, operation, target.path);
      target.exists = false;
      target.info = {};
      return target;
    }
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return target;
    }
    if (links == kMostLinks) throw FileError(ELOOP, operation, path);
    std::string link;
    if (fs.ReadLink(target.path.c_str(), link) != 0) throw FileError(errno, operation, target.path);
    if (link.empty()) throw FileError(ENOENT, operation, target.path);
    target.path = link.front() == '/' ? link : JoinPath(FolderOf(target.path), link);
  }
}

void RequireRegularFile(const Target& target, FileError::Operation operation) {
  if (target.exists && !S_ISREG(target.info.st_mode)) {
    throw FileError(NotRegularError(target.info.st_mode), operation, target.path);
  }
}

std::optional<std::string> ReadWholeFile(FileSystem& fs, const std::string& path) {
  constexpr auto kRead = FileError::Operation::kRead;
  const Target target = FollowLinks(fs, path, kRead);
  if (!target.exists) return std::nullopt;
  RequireRegularFile(target, kRead);
  // O_NONBLOCK keeps a FIFO that took the file's place meanwhile from blocking the open.
  const int fd = fs.Open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(errno, kRead, target.path);
  }
  auto fail = [&](int error) {
    fs.Close(fd);
    throw FileError(error, kRead, target.path);
  };
  struct stat info {};
  if (fs.Fstat(fd, &info) != 0) fail(errno);
  if (!S_ISREG(info.st_mode)) fail(NotRegularError(info.st_mode));
  std::string content;
  if (!ReadToEnd(fs, fd, content)) fail(errno);
  if (fs.Close(fd) != 0) throw FileError(errno, kRead, target.path);
  return content;
}

bool FlushFolder(FileSystem& fs, const std::string& folder) {
  const int fd = fs.Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  // Some file systems cannot flush a folder (EINVAL); their entries need no flush.
  if (fs.Fsync(fd) != 0 && errno != EINVAL) {
    const int error = errno;
    fs.Close(fd);
    errno = error;
    return false;
  }
  return fs.Close(fd) == 0;
}

void LogAfterChange(const std::exception& error) {
  std::fprintf(stderr, "vimbo21: the change is made, but %s\n", error.what());
}

std::string ReplaceFile(FileSystem& fs, const std::string& path, std::string_view content) {
  const Target target = FollowLinks(fs, path, FileError::Operation::kWrite);
  RequireRegularFile(target, FileError::Operation::kWrite);
  const mode_t mode = target.exists ? (target.info.st_mode & 0777) : DefaultCreateMode();

  const std::string folder = FolderOf(target.path);
  std::string temp = JoinPath(folder, "." + NameOf(target.path) + ".XXXXXX");
  const int fd = fs.MakeTemp(temp);
  if (fd < 0) throw FileError(errno, FileError::Operation::kCreate, target.path);

  auto fail = [&](int error, FileError::Operation operation, bool close_fd) {
    if (close_fd) fs.Close(fd);
    fs.Unlink(temp.c_str());
    throw FileError(error, operation, target.path);
  };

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
  if (fs.Rename(temp.c_str(), target.path.c_str()) != 0) {
    fail(errno, FileError::Operation::kRename, false);
  }

  // The file is replaced; the rename is durable only once the folder's entry is on disk too.
  if (!FlushFolder(fs, folder))
    LogAfterChange(FileError(errno, FileError::Operation::kFlush, folder));
  return target.path;
}

void RemoveLeftoverTemps(FileSystem& fs, const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = "." + NameOf(path) + ".";
  constexpr std::size_t kTempSuffix = 6;  // the XXXXXX of mkstemp
  std::vector<std::string> names;
  if (fs.ListFolder(folder.c_str(), names) != 0) return;
  for (const std::string& name : names) {
    if (name.size() != prefix.size() + kTempSuffix || !name.starts_with(prefix)) continue;
    bool temp_name = true;
    for (std::size_t n = prefix.size(); n < name.size(); ++n) {
      const char c = name[n];
      temp_name =
          temp_name && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    }
    if (!temp_name) continue;
    const std::string leftover = JoinPath(folder, name);
    struct stat info {};
    if (fs.Lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid()) {
      fs.Unlink(leftover.c_str());
    }
  }
}

void MakeFolders(FileSystem& fs, const std::string& folder) {
  struct stat info {};
  if (folder.empty() || fs.Stat(folder.c_str(), &info) == 0) return;
  if (errno != ENOENT) throw FileError(errno, FileError::Operation::kCreateFolder, folder);
  // Each folder on the way, shortest first: "/a", "/a/b", ...
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (fs.Stat(part.c_str(), &info) != 0) {
      if (errno != ENOENT || (fs.Mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)) {
        throw FileError(errno, FileError::Operation::kCreateFolder, part);
      }
    }
    if (slash == std::string::npos || slash + 1 == folder.size()) break;
  }
}

}  // namespace storage
