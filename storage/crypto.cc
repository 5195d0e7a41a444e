// CryptFile and its in-memory counterpart.
#include "storage/crypto.h"

#include <fcntl.h>

#include <cerrno>

#include "storage/base64.h"
#include "storage/file_error.h"
#include "storage/paths.h"
#include "storage/rc4.h"
#include "storage/replace.h"
#include "storage/resolve.h"

namespace storage {

// Applies RC4 to strings and whole files, with a new cipher for each call so that the key stream
// starts from its beginning. The in-memory functions derive the key through KeyFromText, while
// CryptFile uses its key as given. Since enciphering and deciphering are the same operation, no
// function needs a direction.
std::string KeyFromText(std::string_view key_text) { return Base64Encode(key_text); }

std::string CryptBytes(std::string bytes, std::string_view key_text) {
  RC4 cipher;
  cipher.SetKey(KeyFromText(key_text));
  cipher.Apply(bytes);
  return bytes;
}

std::string CryptBytesAt(std::string bytes, std::string_view key_text, std::size_t offset) {
  RC4 cipher;
  cipher.SetKey(KeyFromText(key_text));
  // Must stand between SetKey and Apply: with offset 10, the first byte meets the eleventh byte of
  // the key stream.
  cipher.Skip(offset);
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

  std::optional<ResolvedFile> file;
  try {
    file = Resolve(fs, FolderOf(path), NameOf(path), FileError::Operation::kRead, false);
  } catch (const FileError&) {
    return;  // as when the file cannot be opened
  }
  if (!file->exists || !S_ISREG(file->info.st_mode)) return;
  // Opened for writing although only read here, so a file without write permission is left
  // unchanged. O_NOFOLLOW refuses a link put there since Resolve.
  OwnedFd fd(fs, fs.OpenAt(file->folder.get(), file->name.c_str(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!fd) return;
  struct stat info {};
  if (fs.Fstat(fd.get(), &info) != 0)
    throw FileError(errno, FileError::Operation::kRead, file->path);
  if (!SameFile(info, file->info)) return;  // no longer the file found: as if it were missing
  std::string content;
  const bool read = ReadToEnd(fs, fd.get(), content);
  fd.Close();
  if (!read || content.empty()) return;

  cipher.Apply(content);
  // The mode comes from the opened file, cut to its permission bits.
  ReplaceResolved(fs, *file, content, info.st_mode & 0777);
}

}  // namespace storage
