// The few file-system questions the skin code asks, answered without ever opening anything that
// is not a regular file (a FIFO named like a skin file would block an open forever).
#pragma once

#include <optional>
#include <string>

namespace skins {

bool IsRegularFile(const std::string& path);
bool IsFolder(const std::string& path);

// Opens path for reading only when it is a regular file; -1 otherwise. The caller closes it.
int OpenRegularFile(const std::string& path);

// At most max_bytes of the regular file at path; nullopt when it is not one or cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t max_bytes);

}  // namespace skins
