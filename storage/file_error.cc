// Storage's error type and the words the player reads of it.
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

// The system's reason for an errno value, marked for translation; nullptr for one without words
// of ours.
const char* ReasonText(int error_number) {
  switch (error_number) {
    case ENOSPC:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "недостаточно места на диске");
    case EDQUOT:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "превышена дисковая квота");
    case EACCES:
    case EPERM:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "отказано в доступе");
    case EROFS:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "диск доступен только для чтения");
    case ENOENT:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл или папка не найдены");
    case EIO:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "ошибка ввода-вывода");
    case EISDIR:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "это папка, а не файл");
    case ENODEV:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "это не обычный файл, а устройство или канал");
    case ELOOP:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "слишком много символических ссылок");
    case EWOULDBLOCK:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл занят другой копией игры");
    case ENOLCK:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл нельзя заблокировать");
    case ENOTDIR:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "путь проходит не через папку");
    case EMFILE:
    case ENFILE:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "открыто слишком много файлов");
    case ENAMETOOLONG:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "слишком длинное имя файла");
    case EBUSY:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл занят");
    case EEXIST:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл с таким именем уже есть");
    case EFBIG:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл слишком велик");
    case ENOMEM:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "недостаточно памяти");
    default:
      return nullptr;
  }
}

// What storage refused, marked for translation.
const char* RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::kForeignLink:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile",
                          "символическая ссылка принадлежит другому пользователю, а не вам и не "
                          "владельцу папки");
    case Refusal::kLinkNotFile:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "это символическая ссылка, а не обычный файл");
    case Refusal::kOthersFile:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "файл принадлежит другому пользователю");
    case Refusal::kKeepsChanging:
      //: A reason, the %2 of a file error («Не удалось прочитать файл "%1": %2.»): lower case.
      return VIMBO21_TEXT("StoredFile", "другая программа всё время подменяет файл");
  }
  return nullptr;
}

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

namespace {

// Why the operation failed, in the player's language.
std::string Reason(std::error_code code, const board::Translator& translate) {
  if (code.category() == RefusalCategory()) {
    const char* text = RefusalText(static_cast<Refusal>(code.value()));
    return text != nullptr ? translate("StoredFile", text, -1) : code.message();
  }
  if (const char* text = ReasonText(code.value()); text != nullptr) {
    return translate("StoredFile", text, -1);
  }
  // Marked apart from the call, where the translation tools see it.
  //: A reason without words of the game's own, lower case like the others: %1 is the system's
  //: error number, %2 the system's own description of it (in English).
  const char* const unknown = VIMBO21_TEXT("StoredFile", "системная ошибка %1 (%2)");
  return board::WithArguments(translate("StoredFile", unknown, -1),
                              {std::to_string(code.value()), std::strerror(code.value())});
}

}  // namespace

std::string FileError::PlayerMessage(const board::Translator& translate) const {
  const char* what = "";
  switch (operation_) {
    case Operation::kRead:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось прочитать файл \"%1\": %2.");
      break;
    case Operation::kWrite:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось записать файл \"%1\": %2.");
      break;
    case Operation::kCreate:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось создать файл рядом с файлом \"%1\": %2.");
      break;
    case Operation::kCreateFolder:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось создать папку \"%1\": %2.");
      break;
    case Operation::kFlush:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось сохранить на диск файл \"%1\": %2.");
      break;
    case Operation::kRename:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось заменить файл \"%1\": %2.");
      break;
    case Operation::kRemove:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось удалить файл \"%1\": %2.");
      break;
    case Operation::kLock:
      //: %1 is the file's full path; %2 why it failed (lower case).
      what = VIMBO21_TEXT("StoredFile", "Не удалось заблокировать файл \"%1\": %2.");
      break;
  }
  return board::WithArguments(translate("StoredFile", what, -1),
                              {path_, Reason(code(), translate)});
}

std::string FileError::RussianMessage() const { return PlayerMessage(&board::AsWritten); }

}  // namespace storage
