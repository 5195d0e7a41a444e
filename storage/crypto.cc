// CryptFile and its in-memory counterpart.
#include "storage/crypto.h"

#include <fcntl.h>

#include <cerrno>

#include "storage/base64.h"
#include "storage/file_error.h"
#include "storage/rc4.h"

namespace storage {

std::string KeyFromText(std::string_view key_text) { return Base64Encode(key_text); }

std::string CryptBytes(std::string bytes, std::string_view key_text) {
  RC4 cipher;
  cipher.SetKey(KeyFromText(key_text));
  cipher.Apply(bytes);
  return bytes;
}

std::optional<std::string> ReadDeciphered(const StoredFile& file, std::string_view key_text) {
  std::optional<std::string> content = file.Read();
  if (!content) return std::nullopt;
  return CryptBytes(std::move(*content), key_text);
}

void CryptFile(const std::string& path, std::string_view key, FileSystem& fs) {
  RC4 cipher;
  cipher.SetKey(key);

  const int fd = fs.Open(path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0) return;
  struct stat info {};
  if (fs.Fstat(fd, &info) != 0) {
    const int error = errno;
    fs.Close(fd);
    throw FileError(error, FileError::Operation::kRead, path);
  }
  std::string content;
  const bool read = S_ISREG(info.st_mode) && ReadToEnd(fs, fd, content);
  fs.Close(fd);
  if (!read || content.empty()) return;

  cipher.Apply(content);
  ReplaceFile(fs, path, content);
}

}  // namespace storage
