// Stored files under their locks.
#include "storage/stored_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "storage/text.h"

namespace storage {

FileLock::FileLock(FileSystem& fs, const std::string& path, FileError::Operation operation)
    : fs_(fs) {
  const std::string lock_path = JoinPath(FolderOf(path), "." + NameOf(path) + ".lock");
  fd_ = fs_.Open(lock_path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd_ < 0) throw FileError(errno, FileError::Operation::kCreate, path);
  for (int tries = 1;; ++tries) {
    if (fs_.Flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if ((error != EWOULDBLOCK && error != EINTR) || tries == kLockTries) {
      fs_.Close(fd_);
      throw FileError(error, operation, path);
    }
    fs_.Pause(kLockPauseMs);
  }
}

FileLock::~FileLock() {
  // Closing the last descriptor releases the lock even when the unlock fails.
  fs_.Flock(fd_, LOCK_UN);
  fs_.Close(fd_);
}

StoredFile::StoredFile(std::string folder, std::string_view name, FileSystem& fs)
    : folder_(std::move(folder)), path_(JoinPath(folder_, name)), fs_(fs) {}

std::optional<std::string> StoredFile::Read() const { return ReadWholeFile(fs_, path_); }

void StoredFile::Update(const Change& change, bool create) { Replace(change, create, true); }

void StoredFile::Write(std::string_view content) {
  Replace([content](std::optional<std::string>) { return std::string(content); }, true, false);
}

void StoredFile::Replace(const Change& change, bool create, bool read_old) {
  constexpr auto kWrite = FileError::Operation::kWrite;
  if (create) MakeFolders(fs_, folder_);
  const Target target = FollowLinks(fs_, path_, kWrite);
  if (!create && !target.exists) return;
  // Before the lock, so that no lock file is made beside a device or in a folder of that name.
  RequireRegularFile(target, kWrite);
  const FileLock lock(fs_, target.path, kWrite);
  std::optional<std::string> old;
  if (read_old) {
    old = ReadWholeFile(fs_, target.path);
    if (!old && !create) return;
  }
  const std::optional<std::string> content = change(std::move(old));
  if (!content) return;
  RemoveLeftoverTemps(fs_, ReplaceFile(fs_, target.path, *content));
}

void StoredFile::Remove() {
  constexpr auto kRemove = FileError::Operation::kRemove;
  const Target target = FollowLinks(fs_, path_, kRemove);
  if (!target.exists) throw FileError(ENOENT, kRemove, target.path);
  RequireRegularFile(target, kRemove);
  const FileLock lock(fs_, target.path, kRemove);
  if (fs_.Unlink(target.path.c_str()) != 0) throw FileError(errno, kRemove, target.path);
  // Gone for good only once the folder is on disk; the saved game must not come back.
  const std::string folder = FolderOf(target.path);
  if (!FlushFolder(fs_, folder))
    LogAfterChange(FileError(errno, FileError::Operation::kFlush, folder));
}

}  // namespace storage
