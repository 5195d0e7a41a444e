// One stored file ("result.21", "save.21") in its folder: read whole, and changed by one writer
// at a time under an advisory lock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_error.h"
#include "storage/file_system.h"

namespace storage {

// How long a writer waits for another one to finish: kLockTries tries, kLockPauseMs apart.
inline constexpr int kLockTries = 600;
inline constexpr int kLockPauseMs = 5;

// The lock of a stored file: flock on ".<name>.lock" in the file's own folder, made with mode 0600
// when missing and never removed, so that every writer of the file locks the same one.
class FileLock {
 public:
  // Takes the lock of the file at path (its links followed already), trying for about three
  // seconds. Throws FileError with the operation given: EWOULDBLOCK ("файл занят другой копией
  // игры") when another writer holds it all that time, the system's reason when the lock file
  // cannot be opened or locked.
  FileLock(FileSystem& fs, const std::string& path, FileError::Operation operation);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  FileSystem& fs_;
  int fd_;
};

class StoredFile {
 public:
  // What a change makes of the file: from the old content (nullopt when there is no file) the new
  // one, or nullopt to leave the file as it is.
  using Change = std::function<std::optional<std::string>(std::optional<std::string> old)>;

  StoredFile(std::string folder, std::string_view name, FileSystem& fs);

  const std::string& path() const { return path_; }

  // The content, or nullopt when there is no file (see ReadWholeFile). Never writes.
  std::optional<std::string> Read() const;

  // Under the lock, reads the file and replaces it atomically (ReplaceFile) by what change makes
  // of it. create: a missing file (and folder) may be made; otherwise a missing file is left
  // missing and change is not called. Throws FileError, leaving the file as it was.
  void Update(const Change& change, bool create);

  // Under the lock, replaces the file by content without reading it; makes the folder first.
  void Write(std::string_view content);

  // Under the lock, deletes the file (a link's target, so the link stays). Throws FileError when
  // there is none or it cannot be removed.
  void Remove();

 private:
  // Update and Write; with read_old false change gets nullopt and the old file is not read.
  void Replace(const Change& change, bool create, bool read_old);

  std::string folder_;
  std::string path_;
  FileSystem& fs_;
};

}  // namespace storage
