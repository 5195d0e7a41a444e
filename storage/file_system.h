// Every operating-system call of storage, behind one interface so that tests can inject
// failures (a full disk, a failed flush or rename) that root cannot provoke with permissions.
// The calls work relative to an open folder, so that a stored file's folder is looked up once
// and every later step lands in that same folder, whatever its path comes to name meanwhile.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <exception>
#include <string>
#include <vector>

namespace storage {

// Thin virtual wrappers over the POSIX calls; each returns what the call returns and leaves
// errno as the call left it. folder is an open folder (O_PATH will do) or AT_FDCWD.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int OpenAt(int folder, const char* name, int flags, mode_t mode = 0);  // openat
  // Makes a new file in folder with mode 0600 and opens it for writing, as mkstemp does: the
  // "X" that end name are replaced by random letters and digits, and other names are tried
  // while one exists. The descriptor, or -1.
  virtual int MakeTempAt(int folder, std::string& name);
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* buffer, std::size_t size);
  virtual int Fstat(int fd, struct stat* info);
  virtual int FstatAt(int folder, const char* name, struct stat* info, int flags);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fdatasync(int fd);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int RenameAt(int from_folder, const char* from, int to_folder, const char* to);
  virtual int UnlinkAt(int folder, const char* name);
  // linkat without following a link: a second name for what from is.
  virtual int LinkAt(int from_folder, const char* from, int to_folder, const char* to);
  // readlinkat into target; 0 or -1. With an empty name, fd is a link opened with O_PATH and
  // O_NOFOLLOW, and that very link is read.
  virtual int ReadLinkAt(int fd, const char* name, std::string& target);
  virtual int MkdirAt(int folder, const char* name, mode_t mode);
  virtual int Flock(int fd, int operation);
  // Takes the exclusive flock of fd's file, waiting at most milliseconds while another open
  // file holds it. The wait sleeps until a descriptor of the file is closed somewhere (every
  // holder lets go by closing), not in fixed steps. 0, or -1 with errno: EWOULDBLOCK when the
  // time ran out.
  virtual int LockWithin(int fd, int milliseconds);
  // The names in the folder but "." and ".."; 0 or -1.
  virtual int ListFolderAt(int folder, std::vector<std::string>& names);

  // The real file system.
  static FileSystem& Default();
};

// An open file descriptor that this object owns: closed when it goes.
class OwnedFd {
 public:
  OwnedFd() = default;
  OwnedFd(FileSystem& fs, int fd) : fs_(&fs), fd_(fd) {}
  OwnedFd(OwnedFd&& other) noexcept : fs_(other.fs_), fd_(other.fd_) { other.fd_ = -1; }
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  ~OwnedFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes it now; false, with errno set, when the close fails (the descriptor is gone anyway).
  bool Close();

 private:
  FileSystem* fs_ = nullptr;
  int fd_ = -1;
};

// Appends what is left of the open file fd to content, stopping once content is longer than most
// bytes; false, with errno set, when a read fails.
bool ReadToEnd(FileSystem& fs, int fd, std::string& content,
               std::size_t most = std::string::npos - 1);

// Writes one line about an error met after a change was made, which the operation does not fail.
void LogAfterChange(const std::exception& error);

}  // namespace storage
