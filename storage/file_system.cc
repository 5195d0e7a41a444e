// The real file system.
#include "storage/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

namespace storage {

namespace {

// How long a wait for a lock sleeps at most before it tries again though no descriptor of the
// lock file was closed: a holder that unlocks without closing still lets the waiter in.
constexpr int kLockRecheckMs = 500;
// The same where inotify cannot watch the lock file (no /proc, no watches left).
constexpr int kLockRecheckWithoutWatchMs = 10;

// Random letters and digits for a temporary name; the clock and the process only when the
// kernel gives no random bytes, where O_EXCL still keeps two writers apart.
void FillRandom(std::string& name, std::size_t from) {
  // One random byte picks one of these 62 characters; the terminating NUL is left out by the - 1
  // below. At most 64 characters of name are filled, and what follows them stays as it was.
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[64];
  const std::size_t count = std::min(name.size() - from, sizeof bytes);
  // GRND_NONBLOCK makes the call fail instead of waiting while the kernel's pool is not ready yet.
  // A short count is handled like a failure, so no byte is used unset.
  if (::getrandom(bytes, count, GRND_NONBLOCK) != static_cast<ssize_t>(count)) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) * 6364136223846793005ULL ^
                             static_cast<unsigned long long>(::getpid());
    for (std::size_t n = 0; n < count; ++n) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      // The higher bits of such a multiplicative sequence repeat far later than its lowest ones.
      bytes[n] = static_cast<unsigned char>(mix >> 33);
    }
  }
  for (std::size_t n = 0; n < count; ++n) name[from + n] = kChars[bytes[n] % (sizeof kChars - 1)];
}

}  // namespace

int FileSystem::OpenAt(int folder, const char* name, int flags, mode_t mode) {
  return ::openat(folder, name, flags | O_CLOEXEC, mode);
}

int FileSystem::MakeTempAt(int folder, std::string& name) {
  // For "a-XXXXXX" kept is 2. A name of nothing but "X" gives npos + 1, which wraps to 0, so all
  // of it is replaced.
  const std::size_t kept = name.find_last_not_of('X') + 1;
  if (name.size() - kept < 6) {
    errno = EINVAL;
    return -1;
  }
  for (int tries = 0; tries < 100; ++tries) {
    FillRandom(name, kept);
    const int fd =
        ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a taken name is worth another try. After 100 of them the caller gets -1 with errno
    // still EEXIST; on success name holds the name that was really made.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

ssize_t FileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
ssize_t FileSystem::Write(int fd, const void* buffer, std::size_t size) {
  return ::write(fd, buffer, size);
}
int FileSystem::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileSystem::FstatAt(int folder, const char* name, struct stat* info, int flags) {
  return ::fstatat(folder, name, info, flags);
}
int FileSystem::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileSystem::Fdatasync(int fd) { return ::fdatasync(fd); }
int FileSystem::Fsync(int fd) { return ::fsync(fd); }
int FileSystem::Close(int fd) { return ::close(fd); }
int FileSystem::LinkAt(int from_folder, const char* from, int to_folder, const char* to) {
  return ::linkat(from_folder, from, to_folder, to, 0);
}
int FileSystem::RenameAt(int from_folder, const char* from, int to_folder, const char* to) {
  return ::renameat(from_folder, from, to_folder, to);
}
int FileSystem::UnlinkAt(int folder, const char* name) { return ::unlinkat(folder, name, 0); }
int FileSystem::ReadLinkAt(int fd, const char* name, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlinkat(fd, name, buffer, sizeof buffer);
  if (length < 0) return -1;
  // readlinkat cuts a long target without saying so, so a full buffer may hold only part of it and
  // counts as too long. It adds no NUL either, hence the assignment by length.
  if (static_cast<std::size_t>(length) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  target.assign(buffer, static_cast<std::size_t>(length));
  return 0;
}
int FileSystem::MkdirAt(int folder, const char* name, mode_t mode) {
  return ::mkdirat(folder, name, mode);
}
int FileSystem::Flock(int fd, int operation) { return ::flock(fd, operation); }

int FileSystem::LockWithin(int fd, int milliseconds) {
  // A free lock is taken here without the cost of setting up a watch.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
  if (errno != EWOULDBLOCK && errno != EINTR) return -1;
  using Steady = std::chrono::steady_clock;
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(milliseconds);

  // The watch is in place before the next try, so a close between that try and the sleep still
  // wakes the sleep.
  int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch >= 0) {
    // The /proc link leads to the open file itself, so no path is needed and a rename of the file
    // does not matter.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::inotify_add_watch(watch, self.c_str(), IN_CLOSE | IN_DELETE_SELF | IN_MOVE_SELF) < 0) {
      ::close(watch);
      watch = -1;
    }
  }
  int result = -1;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      result = 0;
      break;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    // Rounded up, so that a remainder of 0.3 ms still sleeps 1 ms instead of ending the wait
    // early. With 1200 ms, a watch and no event, the sleeps are about 500, 500 and 200 ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
    if (left.count() <= 0) {
      errno = EWOULDBLOCK;
      break;
    }
    // The outcome of poll is not looked at: an event, a timeout and a signal all lead to the next
    // try, and only flock decides who has the lock.
    if (watch >= 0) {
      pollfd event{watch, POLLIN, 0};
      ::poll(&event, 1, static_cast<int>(std::min<long long>(left.count(), kLockRecheckMs)));
      char drain[4096];
      // Events left unread would make the next poll return at once and turn the wait into a busy
      // loop. The descriptor is non-blocking, so the read fails once the queue is empty.
      while (::read(watch, drain, sizeof drain) > 0) {
      }
    } else {
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::min<long long>(left.count(), kLockRecheckWithoutWatchMs)));
    }
  }
  // Closing the watch may change errno, which the caller needs to tell a timeout from an error.
  const int error = errno;
  if (watch >= 0) ::close(watch);
  errno = error;
  return result;
}

int FileSystem::ListFolderAt(int folder, std::vector<std::string>& names) {
  // The folder is opened anew because one opened with O_PATH cannot be read, and because the
  // listing then has a position of its own and leaves the caller's descriptor open.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
  // them apart. After an error names keeps the entries found so far.
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  // From fdopendir on the listing owns fd, so closedir closes it too; errno is kept across that
  // call.
  const int error = errno;
  ::closedir(listing);
  errno = error;
  return error == 0 ? 0 : -1;
}

FileSystem& FileSystem::Default() {
  static FileSystem real;
  return real;
}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  // A move onto itself must not close the descriptor it is to keep. Otherwise the old one is
  // closed with its result dropped, so a caller who needs that result calls Close first.
  if (this != &other) {
    if (fd_ >= 0) fs_->Close(fd_);
    fs_ = other.fs_;
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

OwnedFd::~OwnedFd() {
  if (fd_ >= 0) fs_->Close(fd_);
}

bool OwnedFd::Close() {
  // The member is cleared before the close, so that neither a second Close nor the destructor
  // closes the number again, which may belong to another file by then. With nothing open the
  // result is true.
  const int fd = fd_;
  fd_ = -1;
  return fd < 0 || fs_->Close(fd) == 0;
}

bool ReadToEnd(FileSystem& fs, int fd, std::string& content, std::size_t most) {
  char buffer[65536];
  while (content.size() <= most) {
    // One byte beyond most is asked for, so that the caller can tell a longer file from one of
    // exactly most bytes: with most 10 and empty content, want is 11, and 11 bytes end the loop.
    // What content held before counts too. The default most is npos - 1, so the + 1 does not
    // overflow.
    const std::size_t want = std::min(sizeof buffer, most - content.size() + 1);
    const ssize_t got = fs.Read(fd, buffer, want);
    if (got < 0) {
      // A signal came before any data was read; nothing is lost by asking again.
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

void LogAfterChange(const std::exception& error) {
  std::fprintf(stderr, "vimbo21: the change is made, but %s\n", error.what());
}

}  // namespace storage
