// Reading and atomically replacing a resolved stored file.
#include "storage/replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "storage/paths.h"

namespace storage {

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool IsTempName(std::string_view entry, std::string_view name) {
  const std::size_t prefix = 1 + name.size() + kTempMark.size();
  if (entry.size() != prefix + kTempRandomLength || entry.front() != '.' ||
      entry.substr(1, name.size()) != name ||
      entry.substr(1 + name.size(), kTempMark.size()) != kTempMark) {
    return false;
  }
  for (const char c : entry.substr(prefix)) {
    if (!IsLetterOrDigit(c)) return false;
  }
  return true;
}

mode_t DefaultCreateMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::optional<OpenedFile> OpenResolved(FileSystem& fs, const ResolvedFile& file, int flags,
                                       FileError::Operation operation) {
  OpenedFile opened;
  // O_NONBLOCK: a FIFO put in the file's place meanwhile must not block the open.
  opened.fd = OwnedFd(fs, fs.OpenAt(file.folder.get(), file.name.c_str(),
                                    flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!opened.fd) {
    // Gone, or a link now: not the file that was resolved.
    if (errno == ENOENT || errno == ELOOP) return std::nullopt;
    throw FileError(errno, operation, file.path);
  }
  if (fs.Fstat(opened.fd.get(), &opened.info) != 0) throw FileError(errno, operation, file.path);
  if (!SameFile(opened.info, file.info)) return std::nullopt;
  return opened;
}

std::string ReadAndClose(FileSystem& fs, OpenedFile& opened, const std::string& path,
                         std::size_t most) {
  std::string content;
  if (opened.info.st_size > 0) {
    content.reserve(std::min(static_cast<std::size_t>(opened.info.st_size), most + 1));
  }
  if (!ReadToEnd(fs, opened.fd.get(), content, most))
    throw FileError(errno, FileError::Operation::kRead, path);
  if (!opened.fd.Close()) throw FileError(errno, FileError::Operation::kRead, path);
  return content;
}

bool FlushFolder(FileSystem& fs, int folder) {
  OwnedFd fd(fs, fs.OpenAt(folder, ".", O_RDONLY | O_DIRECTORY));
  if (!fd) return false;
  // Some file systems cannot flush a folder (EINVAL); their entries need no flush.
  if (fs.Fsync(fd.get()) != 0 && errno != EINVAL) return false;
  return fd.Close();
}

void ReplaceResolved(FileSystem& fs, const ResolvedFile& file, std::string_view content,
                     mode_t mode) {
  const int folder = file.folder.get();
  std::string temp = "." + file.name + std::string(kTempMark) + std::string(kTempRandomLength, 'X');
  OwnedFd fd(fs, fs.MakeTempAt(folder, temp));
  if (!fd) throw FileError(errno, FileError::Operation::kCreate, file.path);

  auto fail = [&](int error, FileError::Operation operation) {
    fd = OwnedFd();
    fs.UnlinkAt(folder, temp.c_str());
    throw FileError(error, operation, file.path);
  };
  if (fs.Fchmod(fd.get(), mode) != 0) fail(errno, FileError::Operation::kWrite);
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t put = fs.Write(fd.get(), content.data() + written, content.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(errno, FileError::Operation::kWrite);
    }
    if (put == 0) fail(ENOSPC, FileError::Operation::kWrite);
    written += static_cast<std::size_t>(put);
  }
  if (fs.Fdatasync(fd.get()) != 0) fail(errno, FileError::Operation::kFlush);
  if (!fd.Close()) fail(errno, FileError::Operation::kWrite);
  if (fs.RenameAt(folder, temp.c_str(), folder, file.name.c_str()) != 0) {
    fail(errno, FileError::Operation::kRename);
  }

  // The file is replaced; the rename is durable only once the folder's entry is on disk too.
  if (!FlushFolder(fs, folder)) {
    LogAfterChange(FileError(errno, FileError::Operation::kFlush, FolderOf(file.path)));
  }
}

std::string SetAsideResolved(FileSystem& fs, ResolvedFile& file, std::string_view mark) {
  constexpr auto kRename = FileError::Operation::kRename;
  const int folder = file.folder.get();
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::string aside = file.name + std::string(mark);
    if (n > 1) aside += "-" + std::to_string(n);
    // A name that is taken, by anything at all, is never replaced, but for the last: it may be
    // what was kept aside before. (Another user who makes the name in a shared folder between this
    // look and the rename loses their entry to ours; nothing is written through it.)
    struct stat info {};
    if (n < kMostSetAside && fs.FstatAt(folder, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
      continue;
    }
    if (n < kMostSetAside && errno != ENOENT) throw FileError(errno, kRename, file.path);
    if (fs.RenameAt(folder, file.name.c_str(), folder, aside.c_str()) != 0) {
      throw FileError(errno, kRename, file.path);
    }
    file.exists = false;
    file.info = {};
    return JoinPath(FolderOf(file.path), aside);
  }
  throw FileError(EEXIST, kRename, file.path);  // not reached: the last name is always taken
}

std::optional<std::string> LinkAsideResolved(FileSystem& fs, const ResolvedFile& file,
                                             std::string_view mark) {
  constexpr auto kRename = FileError::Operation::kRename;
  if (!file.exists || S_ISDIR(file.info.st_mode)) return std::nullopt;
  const int folder = file.folder.get();
  auto name_of = [&](int n) {
    std::string aside = file.name + std::string(mark);
    if (n > 1) aside += "-" + std::to_string(n);
    return aside;
  };
  int free = 0;
  for (int n = 1; n <= kMostSetAside; ++n) {
    const std::string aside = name_of(n);
    struct stat info {};
    if (fs.FstatAt(folder, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
      if (SameFile(info, file.info)) return JoinPath(FolderOf(file.path), aside);
      continue;
    }
    if (errno != ENOENT) throw FileError(errno, kRename, file.path);
    if (free == 0) free = n;
  }
  if (free == 0) {
    // All taken: the last is given up, as SetAsideResolved does.
    free = kMostSetAside;
    if (fs.UnlinkAt(folder, name_of(free).c_str()) != 0 && errno != ENOENT) {
      throw FileError(errno, kRename, file.path);
    }
  }
  const std::string aside = name_of(free);
  if (fs.LinkAt(folder, file.name.c_str(), folder, aside.c_str()) != 0) return std::nullopt;
  return JoinPath(FolderOf(file.path), aside);
}

void RemoveLeftoverTemps(FileSystem& fs, int folder, const std::string& name) {
  std::vector<std::string> names;
  if (fs.ListFolderAt(folder, names) != 0) return;
  for (const std::string& entry : names) {
    if (!IsTempName(entry, name)) continue;
    // Not a player's file that happens to bear such a name, nor another user's.
    struct stat info {};
    if (fs.FstatAt(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      fs.UnlinkAt(folder, entry.c_str());
    }
  }
}

}  // namespace storage
