// A resolved stored file read whole, and replaced atomically in its own folder.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_error.h"
#include "storage/file_system.h"
#include "storage/resolve.h"

namespace storage {

// Our temporary files are "." + the file's name + kTempMark + kTempRandomLength random letters
// and digits: a name no player gives a file of theirs by chance, so clean-up never takes one.
inline constexpr std::string_view kTempMark = ".vimbo21-temp-";
inline constexpr std::size_t kTempRandomLength = 12;

// Whether entry is exactly the name of one of our temporary files for the file name.
bool IsTempName(std::string_view entry, std::string_view name);

struct OpenedFile {
  OwnedFd fd;
  struct stat info {};  // of the open file
};

// Opens the resolved regular file with flags (O_NOFOLLOW and O_NONBLOCK added) and makes sure it
// is the very file that was resolved; nullopt when the name has come to lead elsewhere since (to
// another file, a link or nothing). Throws FileError with the operation given when it cannot be
// opened or examined.
std::optional<OpenedFile> OpenResolved(FileSystem& fs, const ResolvedFile& file, int flags,
                                       FileError::Operation operation);

// The rest of an opened file's content, or its first most + 1 bytes when it is longer; closes it.
// Throws FileError (kRead) with path.
std::string ReadAndClose(FileSystem& fs, OpenedFile& opened, const std::string& path,
                         std::size_t most = std::string::npos - 1);

// Replaces the file's name in its folder by content atomically, with permission bits mode:
// our temporary file in that folder is written, flushed to disk and renamed over the name, then
// the folder is flushed. On any failure up to the rename the temporary file is removed, the old
// file stays byte for byte, and FileError is thrown; once renamed, the change is made, and a
// failure to flush the folder is only logged on stderr.
void ReplaceResolved(FileSystem& fs, const ResolvedFile& file, std::string_view content,
                     mode_t mode);

// Renames the resolved file, whatever it is (a link itself, not what it leads to), to the first
// free name of its name followed by mark, then by mark and "-2", "-3" ... in its own folder, and
// flushes nothing: the file is then missing (file says so). Once the first kMostSetAside names
// are all taken, it takes the last one, in place of what was kept there: repeated damage neither
// fills the folder nor stops the file from being written. The path it was renamed to. Throws
// FileError (kRename) when the rename fails. Call it only while holding the file's lock, so that
// no writer of ours takes the same name meanwhile.
inline constexpr int kMostSetAside = 100;
std::string SetAsideResolved(FileSystem& fs, ResolvedFile& file, std::string_view mark);

// As SetAsideResolved, but the file keeps its name too: the name it is kept under is a second
// one (a hard link, or a link's own copy), so that the file leaves its name only when a new one
// is renamed over it, in one step with the new content. A name among the kept ones that already
// is this very file (kept so by a write that died before its rename) is taken again. The path,
// or nullopt when the system cannot make such a name here (another user's file, a folder, a file
// system without them), for SetAsideResolved to do. Throws FileError (kRename) as it does.
std::optional<std::string> LinkAsideResolved(FileSystem& fs, const ResolvedFile& file,
                                             std::string_view mark);

// Removes what killed writes of the file name left in folder: our temporary files only, regular
// files of the player's and nothing else. Best effort: errors are ignored. Call it only while
// holding the file's lock, so that no other writer's temporary file is there.
void RemoveLeftoverTemps(FileSystem& fs, int folder, const std::string& name);

// Flushes the folder's entries to disk after a change; false, with errno set, when that fails.
bool FlushFolder(FileSystem& fs, int folder);

// The permission bits creat(0666) would give a new file under the current umask.
mode_t DefaultCreateMode();

}  // namespace storage
