// The real file system of storage, with a log of the calls that change things and one failure a
// test can arm: the named call fails with the given errno every time it is made. Opens and reads
// can fail too but are not logged.
#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "storage/file_system.h"

struct ScriptedFileSystem : storage::FileSystem {
  std::vector<std::string> calls;  // "mkstemp", "write", "fdatasync", "close", "rename", ...
  std::string fail_call;           // the call to fail; empty for none
  int fail_errno = EIO;

  bool Fails(const std::string& call) {
    calls.push_back(call);
    if (call != fail_call) return false;
    errno = fail_errno;
    return true;
  }
  int Open(const char* path, int flags, mode_t mode) override {
    if (fail_call != "open") return FileSystem::Open(path, flags, mode);
    errno = fail_errno;
    return -1;
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    if (fail_call != "read") return FileSystem::Read(fd, buffer, size);
    errno = fail_errno;
    return -1;
  }
  int MakeTemp(std::string& path_template) override {
    return Fails("mkstemp") ? -1 : FileSystem::MakeTemp(path_template);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t size) override {
    return Fails("write") ? -1 : FileSystem::Write(fd, buffer, size);
  }
  int Fdatasync(int fd) override { return Fails("fdatasync") ? -1 : FileSystem::Fdatasync(fd); }
  int Close(int fd) override {
    const int result = FileSystem::Close(fd);  // the descriptor is gone either way
    return Fails("close") ? -1 : result;
  }
  int Rename(const char* from, const char* to) override {
    return Fails("rename") ? -1 : FileSystem::Rename(from, to);
  }
  int Fsync(int fd) override { return Fails("fsync") ? -1 : FileSystem::Fsync(fd); }
  int Unlink(const char* path) override {
    calls.push_back("unlink");
    return FileSystem::Unlink(path);
  }
};
