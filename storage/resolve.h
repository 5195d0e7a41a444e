// Where a stored file is, found once: its path walked one name at a time, each link checked
// before it is followed, and the folder that finally holds the file kept open, so that every
// later step works on what was found and never looks the path up again.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "storage/file_error.h"
#include "storage/file_system.h"

namespace storage {

struct ResolvedFile {
  OwnedFd folder;    // the folder holding the file (O_PATH); none when that folder is missing
  std::string name;  // the file's name in folder
  std::string path;  // the path shown in messages: the one asked for, or a link's target
  bool exists = false;
  struct stat info {};  // of the file when it exists; a link only when not followed (Resolve)
};

// Follows the path folder/name: a symbolic link is followed only when it belongs to the player
// (the effective user) or to the owner of the folder that holds it, the rule the kernel applies
// in shared folders; relative links are read against their own folder, at most 40 in all.
// make_folders: each missing folder on the way is made with mode 0700 (less the umask).
// Nothing at the end, or a missing folder on the way when none are made, is a file that does
// not exist. Throws FileError with the operation given: Refusal::kForeignLink for a link of
// someone else's, ELOOP, ENOTDIR, or the system's reason when a name cannot be looked up,
// examined or read (kCreateFolder when a folder cannot be made or is not one).
// follow_name: false to take a link at the name itself as what is there (info is the link's,
// never followed), so that the file is only ever the one in its own folder; a link there of
// someone else's is refused as one that would be followed.
ResolvedFile Resolve(FileSystem& fs, const std::string& folder, std::string_view name,
                     FileError::Operation operation, bool make_folders, bool follow_name = true);

// Throws FileError when the file exists and is not a regular file: EISDIR for a folder, ENODEV
// for a device, FIFO, socket or a link not followed.
void RequireRegularFile(const ResolvedFile& file, FileError::Operation operation);

// The errno that names what a file that is not a regular one is.
int NotRegularError(mode_t mode);

// Whether two examinations are of the same file.
bool SameFile(const struct stat& one, const struct stat& other);

}  // namespace storage
