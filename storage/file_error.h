// The one error type of storage: a file operation that failed, with the file and the reason.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "board/texts.h"

namespace storage {

// What storage refuses on its own, where the system would have gone along.
enum class Refusal {
  // A symbolic link that belongs neither to the player nor to the owner of its folder: in a
  // folder others can write, anyone could have put it there to steer the player's writes.
  kForeignLink = 1,
  // A symbolic link where a plain file of the player's must be (the lock file).
  kLinkNotFile,
  // A file of another user's where the player's own must be (the lock file).
  kOthersFile,
  // The file was replaced by another process again and again while we worked on it.
  kKeepsChanging,
};

const std::error_category& RefusalCategory();
std::error_code make_error_code(Refusal refusal);

class FileError : public std::system_error {
 public:
  enum class Operation { kRead, kWrite, kCreate, kCreateFolder, kFlush, kRename, kRemove, kLock };

  // error_number: an errno value.
  FileError(int error_number, Operation operation, std::string path);
  FileError(std::error_code code, Operation operation, std::string path);

  const std::string& path() const { return path_; }
  Operation operation() const { return operation_; }
  // Where the operation had kept an unreadable file aside before it failed (see
  // StoredFile::UpdateSettingAside), to be told with the failure; nullopt when it had not.
  const std::optional<std::string>& set_aside_as() const { return set_aside_as_; }
  void set_set_aside_as(std::string path) { set_aside_as_ = std::move(path); }

  // The message the player sees: what failed, on which file, and why, each put into the player's
  // language by translate.
  std::string PlayerMessage(const board::Translator& translate) const;
  // The same in the game's own language, Russian.
  std::string RussianMessage() const;

 private:
  Operation operation_;
  std::string path_;
  std::optional<std::string> set_aside_as_;
};

}  // namespace storage

template <>
struct std::is_error_code_enum<storage::Refusal> : std::true_type {};
