// The cipher of the stored files: RC4 with the key made from a key text, run over a whole file in
// its place, over bytes in memory or bytes that continue a file, and a stored file read deciphered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/file_system.h"
#include "storage/stored_file.h"

namespace storage {

// Enciphers the existing file at path with the RC4 key (used as its bytes); a second call with
// the same key deciphers it. Silent, with nothing changed, when the file cannot be found or
// opened for reading and writing (missing, not a regular file, no access, a link not safe to
// follow: see Resolve) or cannot be read; an empty file stays empty and a missing one is not
// created. The new content replaces the file atomically in its folder, with its permission bits
// (ReplaceResolved); a failure to take the size or to replace the file throws FileError and
// leaves the old file as it was.
void CryptFile(const std::string& path, std::string_view key,
               FileSystem& fs = FileSystem::Default());

// The RC4 key made from a key text: its Base64 text.
std::string KeyFromText(std::string_view key_text);

// Enciphers or deciphers bytes in memory with the key made from key_text.
std::string CryptBytes(std::string bytes, std::string_view key_text);

// Enciphers bytes as they would be enciphered after offset other bytes, all enciphered as one
// with the key made from key_text. The cipher only mixes a stream that depends on the place into
// each byte, so an enciphered file grows by its new bytes enciphered this way, without its old
// bytes being deciphered and enciphered again.
std::string CryptBytesAt(std::string bytes, std::string_view key_text, std::size_t offset);

// The deciphered content of a stored file, or nullopt when there is none (see StoredFile::Read).
// Throws FileError when it is there but cannot be read. Never writes.
std::optional<std::string> ReadDeciphered(const StoredFile& file, std::string_view key_text);

}  // namespace storage
