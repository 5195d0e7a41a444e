// The one error type of storage: a file operation that failed, with the file and the reason.
#pragma once

#include <string>
#include <system_error>

namespace storage {

class FileError : public std::system_error {
 public:
  enum class Operation { kRead, kWrite, kCreate, kCreateFolder, kFlush, kRename, kRemove };

  FileError(int error_number, Operation operation, std::string path);

  const std::string& path() const { return path_; }
  Operation operation() const { return operation_; }

  // The message the player sees, in Russian: what failed, on which file, and why.
  std::string RussianMessage() const;

 private:
  Operation operation_;
  std::string path_;
};

// The system's reason for an errno value, in Russian ("недостаточно места на диске").
std::string RussianReason(int error_number);

}  // namespace storage
