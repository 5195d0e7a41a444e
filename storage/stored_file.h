// One stored file ("result.21", "save.21") in its folder: read whole, and changed by one writer
// at a time under an advisory lock. Each operation resolves the file once (Resolve) and works on
// what it found; in a folder others can write, what another user swaps in is refused or never
// reached, never read into the file or written through.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_error.h"
#include "storage/file_system.h"
#include "storage/resolve.h"

namespace storage {

// How long a writer waits for another one to finish. A write holds the lock for as long as it
// takes to flush the file to disk; this is many such writes, so that copies writing at once all
// get their turn, yet short enough that a copy stuck holding the lock is reported.
inline constexpr int kLockWaitMs = 10000;

// How many times an operation starts over when the file's name has come to lead elsewhere
// between finding the file and locking or opening it, before it gives up (kKeepsChanging).
inline constexpr int kMostAttempts = 8;

// The lock of a stored file: flock on ".<name>.lock" beside the file in its folder, made with
// mode 0600 when missing and never removed, so that every writer of the file locks the same one.
class FileLock {
 public:
  // Takes the lock of the resolved file, waiting up to wait_ms (0: not at all) while another
  // writer holds it. Throws FileError: with the operation given and the file's path, EWOULDBLOCK
  // ("файл занят другой копией игры") when the wait runs out; with kLock and the lock file's path,
  // when the lock file is not a plain file of the player's (EISDIR, ENODEV, Refusal::kLinkNotFile,
  // Refusal::kOthersFile), keeps being replaced (Refusal::kKeepsChanging), or cannot be made,
  // opened or locked (the system's reason).
  FileLock(FileSystem& fs, const ResolvedFile& file, FileError::Operation operation,
           int wait_ms = kLockWaitMs);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  FileSystem& fs_;
  OwnedFd fd_;
};

class StoredFile {
 public:
  // What a change makes of the file: from the old content (nullopt when there is no file) the new
  // one, or nullopt to leave the file as it is.
  using Change = std::function<std::optional<std::string>(std::optional<std::string> old)>;

  StoredFile(std::string folder, std::string_view name, FileSystem& fs);

  const std::string& path() const { return path_; }

  // From now on only the file at the name in its own folder is this one: a link there is not
  // followed, but taken as something that is not a file (so a careful change keeps the link
  // itself aside), and no lock or temporary file is ever made in another folder.
  void KeepToOwnFolder() { follow_name_ = false; }
  // From now on reads take at most most + 1 bytes of the file, so that a file far larger than
  // any this program writes costs no more than that to find out.
  void LimitReads(std::size_t most) { read_limit_ = most; }

  // The content, or nullopt when there is no file: only a missing file or folder means none. A
  // folder, device or FIFO there, a link that is not safe to follow (see Resolve), or a file that
  // cannot be opened, examined or read throws FileError with the system's reason. Never writes.
  std::optional<std::string> Read() const;

  // Under the lock, reads the file and replaces it atomically by what change makes of it, with
  // the permission bits of the file read (less setuid, setgid and sticky), or those creat(0666)
  // gives for a new file; those of another user's file are limited to the latter. A link is
  // followed (see Resolve) and its target replaced in its own folder, so the link stays a link.
  // create: a missing file (and folder) may be made; otherwise a missing file is left missing and
  // change is not called. Throws FileError, leaving the file as it was.
  void Update(const Change& change, bool create);

  // Under the lock, replaces the file by content without reading it; makes the folder first.
  void Write(std::string_view content);

  // What a careful change makes of the file: the new content (nullopt to leave the file as it
  // is); or, when the old content cannot be understood, unusable, so that it is kept aside.
  struct Outcome {
    std::optional<std::string> content;
    bool unusable = false;
  };
  // kept_as: where the old content was kept aside, when change is asked again after that.
  using CarefulChange = std::function<Outcome(std::optional<std::string> old,
                                              const std::optional<std::string>& kept_as)>;

  // Under the lock, as Update(change, true), for a file whose content this program may not
  // understand and must never lose: when change finds the old content unusable, or what is at
  // the file's name is not a regular file (a folder, device, FIFO), it is kept under a free name
  // in its folder (mark: see SetAsideResolved), and change is asked again with nullopt, as for a
  // missing file, and that name. Where the system allows, the kept name is made first and the
  // file leaves its own name only as the new content takes it (LinkAsideResolved), so that a
  // write that fails or dies before then has kept nothing aside, or keeps it under the same name
  // when tried again; a change that writes nothing then ends the move. Something that is not a file
  // is kept aside only where the file's own name is; reached through a link, it is refused as
  // Update refuses it (its place is not ours to change). The path it was kept under, or nullopt
  // when nothing was. Throws FileError, leaving the file as it was, or kept aside and missing when
  // the failure came after that (the error's set_aside_as then says where). lock_wait_ms: how long
  // to wait for another writer (see FileLock); operation: what errors before the write name (kRead
  // for a change that only reads unless it must keep aside).
  std::optional<std::string> UpdateSettingAside(
      const CarefulChange& change, std::string_view mark, int lock_wait_ms = kLockWaitMs,
      FileError::Operation operation = FileError::Operation::kWrite);

  // Under the lock, deletes the file (a link's target, so the link stays). Throws FileError when
  // there is none or it cannot be removed.
  void Remove();

 private:
  // Update, Write and UpdateSettingAside; with read_old false change gets nullopt and the old
  // file is not read; with a mark, what is unusable is kept aside.
  std::optional<std::string> Replace(const CarefulChange& change, bool create, bool read_old,
                                     std::string_view mark, int lock_wait_ms = kLockWaitMs,
                                     FileError::Operation operation = FileError::Operation::kWrite);

  std::string folder_;
  std::string name_;
  std::string path_;
  FileSystem& fs_;
  bool follow_name_ = true;
  std::size_t read_limit_ = std::string::npos - 1;
};

}  // namespace storage
