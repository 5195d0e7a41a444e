// The real file system of storage, with a log of its calls and failures a test can arm: a named
// call that fails every time it is made, or the one call at a given place in the log; or the
// process killed (SIGKILL) just before the call at a given place, as a crash or power cut would.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "storage/file_system.h"

struct ScriptedFileSystem : storage::FileSystem {
  std::vector<std::string> calls;  // the calls that change things: "mkstemp", "write", "flock", ...
  std::vector<std::string> trace;  // every call that can fail, in order
  std::string fail_call;           // the call to fail each time; empty for none
  int fail_errno = EIO;
  int fail_at = -1;       // the place in trace of the one call to fail; -1 for none
  int kill_at = -1;       // the place in trace of the call the process dies before; -1 for none
  int lock_wait_ms = -1;  // how long a lock is waited for; -1: as long as storage asks
  struct LockWait {
    std::chrono::milliseconds took;
    long sleeps;  // times the thread gave up the processor (voluntary context switches)
    std::chrono::steady_clock::time_point ended;
  };
  std::vector<LockWait> lock_waits;    // every wait for a lock, in order
  std::function<void()> on_lock_wait;  // runs as each wait for a lock begins

  bool Fails(const char* call, bool changes = false) {
    const int place = static_cast<int>(trace.size());
    trace.push_back(call);
    if (changes) calls.push_back(call);
    if (place == kill_at) ::raise(SIGKILL);
    if (call != fail_call && place != fail_at) return false;
    errno = fail_errno;
    return true;
  }

  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    return Fails("open") ? -1 : FileSystem::OpenAt(folder, name, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    return Fails("read") ? -1 : FileSystem::Read(fd, buffer, size);
  }
  int Fstat(int fd, struct stat* info) override {
    return Fails("fstat") ? -1 : FileSystem::Fstat(fd, info);
  }
  int FstatAt(int folder, const char* name, struct stat* info, int flags) override {
    return Fails("fstatat") ? -1 : FileSystem::FstatAt(folder, name, info, flags);
  }
  int ReadLinkAt(int fd, const char* name, std::string& target) override {
    return Fails("readlink") ? -1 : FileSystem::ReadLinkAt(fd, name, target);
  }
  int ListFolderAt(int folder, std::vector<std::string>& names) override {
    return Fails("list") ? -1 : FileSystem::ListFolderAt(folder, names);
  }
  int MakeTempAt(int folder, std::string& name) override {
    return Fails("mkstemp", true) ? -1 : FileSystem::MakeTempAt(folder, name);
  }
  int Fchmod(int fd, mode_t mode) override {
    return Fails("fchmod") ? -1 : FileSystem::Fchmod(fd, mode);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t size) override {
    return Fails("write", true) ? -1 : FileSystem::Write(fd, buffer, size);
  }
  int Fdatasync(int fd) override {
    return Fails("fdatasync", true) ? -1 : FileSystem::Fdatasync(fd);
  }
  int Close(int fd) override {
    if (!Fails("close", true)) return FileSystem::Close(fd);
    const int error = errno;
    FileSystem::Close(fd);  // the descriptor is gone either way
    errno = error;
    return -1;
  }
  int RenameAt(int from_folder, const char* from, int to_folder, const char* to) override {
    return Fails("rename", true) ? -1 : FileSystem::RenameAt(from_folder, from, to_folder, to);
  }
  int Fsync(int fd) override { return Fails("fsync", true) ? -1 : FileSystem::Fsync(fd); }
  int UnlinkAt(int folder, const char* name) override {
    return Fails("unlink", true) ? -1 : FileSystem::UnlinkAt(folder, name);
  }
  int MkdirAt(int folder, const char* name, mode_t mode) override {
    return Fails("mkdir", true) ? -1 : FileSystem::MkdirAt(folder, name, mode);
  }
  int Flock(int fd, int operation) override {
    return Fails("flock", true) ? -1 : FileSystem::Flock(fd, operation);
  }
  int LockWithin(int fd, int milliseconds) override {
    if (Fails("flock", true)) return -1;
    rusage before{}, after{};
    ::getrusage(RUSAGE_THREAD, &before);
    const auto start = std::chrono::steady_clock::now();
    if (on_lock_wait) on_lock_wait();
    const int result = FileSystem::LockWithin(fd, lock_wait_ms < 0 ? milliseconds : lock_wait_ms);
    const int error = errno;
    const auto end = std::chrono::steady_clock::now();
    ::getrusage(RUSAGE_THREAD, &after);
    lock_waits.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(end - start),
                          after.ru_nvcsw - before.ru_nvcsw, end});
    errno = error;
    return result;
  }
};
