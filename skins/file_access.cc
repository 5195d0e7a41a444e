// The real file system of the skin code, and the regular-file checks and reads.
#include "skins/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace skins {

// O_CLOEXEC is added to whatever flags the caller passes, so a descriptor opened here is not
// inherited by a program the process later executes.
int FileAccess::Open(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC); }
ssize_t FileAccess::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
int FileAccess::Close(int fd) { return ::close(fd); }
int FileAccess::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileAccess::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int FileAccess::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }

std::optional<std::vector<std::string>> FileAccess::ListFolder(const char* folder) {
  // The pointer closes the directory on every way out, an exception from growing names included; a
  // null one is never passed to closedir.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder), &::closedir);
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    // This view points into the entry, which the next readdir may overwrite, so emplace_back
    // stores a copy.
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
  // stat follows symbolic links, so a link to a regular file counts, while a dangling link or any
  // other failure gives false.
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
  // A folder can be opened read-only without an error, so it is refused here, with EINVAL.
  const int error = files.Fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (error == 0) return fd;
  files.Close(fd);
  // Set after Close, which may change errno itself.
  errno = error;
  return -1;
}

bool ReadRegularFileInPieces(const std::string& path, std::size_t piece_size,
                             const std::function<bool(std::string_view)>& consume,
                             FileAccess& files) {
  const int fd = OpenRegularFile(path, files);
  if (fd < 0) return false;
  std::vector<char> buffer(piece_size);
  for (;;) {
    const ssize_t got = files.Read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      files.Close(fd);
      errno = error;
      return false;
    }
    // The end of the file is tested first, so consume never gets an empty piece. piece_size must
    // be above 0, since a read of no bytes looks like the end.
    if (got == 0 || !consume(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
      break;
    }
  }
  files.Close(fd);
  return true;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t max_bytes,
                                           FileAccess& files) {
  std::string content;
  const bool read = ReadRegularFileInPieces(
      path, 8192,
      [&](std::string_view piece) {
        // content never exceeds max_bytes, so the subtraction cannot wrap. With a limit of 65537
        // and full pieces, eight give 65536 bytes and the ninth adds one.
        content.append(piece.substr(0, max_bytes - content.size()));
        return content.size() < max_bytes;
      },
      files);
  // A read that fails midway discards the bytes already gathered; an empty file gives an empty
  // string.
  if (!read) return std::nullopt;
  return content;
}

}  // namespace skins
