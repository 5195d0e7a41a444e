// Storage's error type and its Russian wording.
#include "storage/file_error.h"

#include <cerrno>
#include <cstring>

namespace storage {

namespace {

std::string EnglishMessage(FileError::Operation operation, const std::string& path) {
  switch (operation) {
    case FileError::Operation::kRead:
      return "cannot read " + path;
    case FileError::Operation::kWrite:
      return "cannot write " + path;
    case FileError::Operation::kCreate:
      return "cannot create a file beside " + path;
    case FileError::Operation::kCreateFolder:
      return "cannot create the folder " + path;
    case FileError::Operation::kFlush:
      return "cannot flush " + path;
    case FileError::Operation::kRename:
      return "cannot replace " + path;
    case FileError::Operation::kRemove:
      return "cannot remove " + path;
    case FileError::Operation::kLock:
      return "cannot lock " + path;
  }
  return path;
}

class RefusalCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "vimbo21-storage"; }
  std::string message(int value) const override {
    switch (static_cast<Refusal>(value)) {
      case Refusal::kForeignLink:
        return "symbolic link owned by another user, neither the player nor the folder's owner";
      case Refusal::kLinkNotFile:
        return "symbolic link where a plain file must be";
      case Refusal::kOthersFile:
        return "file owned by another user";
      case Refusal::kKeepsChanging:
        return "file replaced by another process while in use";
    }
    return "unknown refusal " + std::to_string(value);
  }
};

}  // namespace

const std::error_category& RefusalCategory() {
  static const RefusalCategoryImpl category;
  return category;
}

std::error_code make_error_code(Refusal refusal) {
  return {static_cast<int>(refusal), RefusalCategory()};
}

FileError::FileError(int error_number, Operation operation, std::string path)
    : FileError(std::error_code(error_number, std::generic_category()), operation,
                std::move(path)) {}

FileError::FileError(std::error_code code, Operation operation, std::string path)
    : std::system_error(code, EnglishMessage(operation, path)),
      operation_(operation),
      path_(std::move(path)) {}

std::string RussianReason(int error_number) {
  switch (error_number) {
    case ENOSPC:
      return "недостаточно места на диске";
    case EDQUOT:
      return "превышена дисковая квота";
    case EACCES:
    case EPERM:
      return "отказано в доступе";
    case EROFS:
      return "диск доступен только для чтения";
    case ENOENT:
      return "файл или папка не найдены";
    case EIO:
      return "ошибка ввода-вывода";
    case EISDIR:
      return "это папка, а не файл";
    case ENODEV:
      return "это не обычный файл, а устройство или канал";
    case ELOOP:
      return "слишком много символических ссылок";
    case EWOULDBLOCK:
      return "файл занят другой копией игры";
    case ENOLCK:
      return "файл нельзя заблокировать";
    case ENOTDIR:
      return "путь проходит не через папку";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case EBUSY:
      return "файл занят";
    case EEXIST:
      return "файл с таким именем уже есть";
    case EFBIG:
      return "файл слишком велик";
    case ENOMEM:
      return "недостаточно памяти";
    default:
      return std::string("системная ошибка ") + std::to_string(error_number) + " (" +
             std::strerror(error_number) + ")";
  }
}

std::string RussianReason(std::error_code code) {
  if (code.category() != RefusalCategory()) return RussianReason(code.value());
  switch (static_cast<Refusal>(code.value())) {
    case Refusal::kForeignLink:
      return "символическая ссылка принадлежит другому пользователю, а не вам и не владельцу "
             "папки";
    case Refusal::kLinkNotFile:
      return "это символическая ссылка, а не обычный файл";
    case Refusal::kOthersFile:
      return "файл принадлежит другому пользователю";
    case Refusal::kKeepsChanging:
      return "другая программа всё время подменяет файл";
  }
  return code.message();
}

std::string FileError::RussianMessage() const {
  std::string what;
  switch (operation_) {
    case Operation::kRead:
      what = "Не удалось прочитать файл";
      break;
    case Operation::kWrite:
      what = "Не удалось записать файл";
      break;
    case Operation::kCreate:
      what = "Не удалось создать файл рядом с файлом";
      break;
    case Operation::kCreateFolder:
      what = "Не удалось создать папку";
      break;
    case Operation::kFlush:
      what = "Не удалось сохранить на диск файл";
      break;
    case Operation::kRename:
      what = "Не удалось заменить файл";
      break;
    case Operation::kRemove:
      what = "Не удалось удалить файл";
      break;
    case Operation::kLock:
      what = "Не удалось заблокировать файл";
      break;
  }
  return what + " \"" + path_ + "\": " + RussianReason(code()) + ".";
}

}  // namespace storage
