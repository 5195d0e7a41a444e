// Every operating-system call of storage, behind one interface so that tests can inject
// failures (a full disk, a failed flush or rename) that root cannot provoke with permissions.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_error.h"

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
  virtual int Lstat(const char* path, struct stat* info);
  // readlink into target; 0 or -1.
  virtual int ReadLink(const char* path, std::string& target);
  virtual int Mkdir(const char* path, mode_t mode);
  virtual int Flock(int fd, int operation);
  // The names in the folder but "." and ".."; 0 or -1.
  virtual int ListFolder(const char* path, std::vector<std::string>& names);
  // Sleeps between two tries for a lock.
  virtual void Pause(int milliseconds);

  // The real file system.
  static FileSystem& Default();
};

// Appends what is left of the open file fd to content; false, with errno set, when a read fails.
bool ReadToEnd(FileSystem& fs, int fd, std::string& content);

// Where a path finally leads: the path itself, or the end of the chain of symbolic links that
// starts there, a relative link read against the folder of the link.
struct Target {
  std::string path;
  bool exists = false;  // false when nothing is at path yet (a missing file, a dangling link)
  struct stat info {};  // lstat of path when it exists: never a link
};

// Follows path's links (at most 40). Throws FileError with the operation given when lstat or
// readlink fails other than with ENOENT, or the chain is longer (ELOOP).
Target FollowLinks(FileSystem& fs, const std::string& path, FileError::Operation operation);

// Throws FileError when an existing target is not a regular file: EISDIR for a folder, ENODEV
// for a device, FIFO or socket.
void RequireRegularFile(const Target& target, FileError::Operation operation);

// The whole content of the regular file at path (its links followed), or nullopt when there is
// none: only a missing path (ENOENT) means none. A folder, device or FIFO of that name, or a file
// that cannot be opened, examined, read or closed, throws FileError with the system's reason. A
// FIFO never blocks the reading.
std::optional<std::string> ReadWholeFile(FileSystem& fs, const std::string& path);

// Replaces the regular file at path by content atomically and returns the path replaced. A link
// at path is followed to its final target, which is replaced in its own folder, so the link stays
// a link; a folder, device or FIFO there is refused. A temporary file ".<name>.XXXXXX" in that
// folder is written, flushed to disk and renamed over the target, then the folder is flushed.
// On any failure up to the rename the temporary file is removed, the old file stays byte for
// byte, and FileError is thrown; once renamed, the change is made, and a failure to flush the
// folder is only logged on stderr. An existing file keeps its permission bits less setuid,
// setgid and sticky; a new one gets 0666 less the umask.
std::string ReplaceFile(FileSystem& fs, const std::string& path, std::string_view content);

// Removes the temporary files ".<name>.XXXXXX" that earlier writes of the regular file at path
// left when they were killed, if they are ours. Best effort: errors are ignored. Call it only
// while holding the file's lock, so that no other writer's temporary file is there.
void RemoveLeftoverTemps(FileSystem& fs, const std::string& path);

// Flushes a folder's entries to disk after a change; false, with errno set, when that fails.
bool FlushFolder(FileSystem& fs, const std::string& folder);

// Writes one line about an error met after a change was made, which the operation does not fail.
void LogAfterChange(const std::exception& error);

// Creates the folder (a path ending with "/" or not) and every missing folder on its way, each
// with mode 0700 (less the umask), as the desktop's data folders are made. Throws FileError when
// one cannot be examined or created.
void MakeFolders(FileSystem& fs, const std::string& folder);

// The folder part of path, "." when it has none, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// The part of path after its last "/".
std::string NameOf(const std::string& path);

}  // namespace storage
