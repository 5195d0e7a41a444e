// Stored files under their locks.
#include "storage/stored_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/paths.h"
#include "storage/replace.h"

namespace storage {

namespace {

// Looks at the file's name in its folder again, under the lock and without following it: what
// is there now is the file to work on, since another writer may have replaced it while we
// waited. True for a regular file or nothing, with file updated; false for a link, which the
// walk must judge afresh. Throws FileError for anything else (unless other_kinds) or when the
// name cannot be examined.
bool LookAgain(FileSystem& fs, ResolvedFile& file, FileError::Operation operation,
               bool other_kinds = false, bool follow_name = true) {
  struct stat now {};
  if (fs.FstatAt(file.folder.get(), file.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) throw FileError(errno, operation, file.path);
    file.exists = false;
    file.info = {};
    return true;
  }
  if (S_ISLNK(now.st_mode) && follow_name) return false;
  file.exists = true;
  file.info = now;
  if (!other_kinds) RequireRegularFile(file, operation);
  return true;
}

bool IsRegularFile(const ResolvedFile& file) { return file.exists && S_ISREG(file.info.st_mode); }

// The permission bits of the file that replaces the resolved one: those of the very file read
// (or looked at), so that what it held is never shown to more users than before; but another
// user's file does not get to choose how widely the player's content is shown, so theirs give no
// more than a new file of the player's would get.
mode_t ModeOfNewContent(const ResolvedFile& file, const std::optional<OpenedFile>& old_file) {
  if (!file.exists) return DefaultCreateMode();
  const struct stat& old = old_file ? old_file->info : file.info;
  mode_t mode = old.st_mode & 0777;
  if (old.st_uid != ::geteuid()) mode &= DefaultCreateMode();
  return mode;
}

// Ends an attempt that found the file's name leading elsewhere: the caller starts over, unless
// that keeps happening.
void StartOver(int attempt, const ResolvedFile& file, FileError::Operation operation) {
  if (attempt >= kMostAttempts) throw FileError(Refusal::kKeepsChanging, operation, file.path);
}

}  // namespace

FileLock::FileLock(FileSystem& fs, const ResolvedFile& file, FileError::Operation operation,
                   int wait_ms)
    : fs_(fs) {
  constexpr auto kLock = FileError::Operation::kLock;
  const int folder = file.folder.get();
  const std::string lock_name = "." + file.name + ".lock";
  const std::string lock_path = JoinPath(FolderOf(file.path), lock_name);
  // Anyone else's lock file could be held, removed or swapped by them at will, and a link would
  // lock whatever it leads to.
  auto require_players_file = [&](const struct stat& info) {
    if (S_ISLNK(info.st_mode)) throw FileError(Refusal::kLinkNotFile, kLock, lock_path);
    if (!S_ISREG(info.st_mode)) throw FileError(NotRegularError(info.st_mode), kLock, lock_path);
    if (info.st_uid != ::geteuid()) throw FileError(Refusal::kOthersFile, kLock, lock_path);
  };

  for (int attempt = 1;; ++attempt) {
    struct stat seen {};
    // Looked at before it is opened, so that no device is opened and a link gets its own words.
    if (fs_.FstatAt(folder, lock_name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
      require_players_file(seen);
    } else if (errno != ENOENT) {
      throw FileError(errno, kLock, lock_path);
    }
    fd_ = OwnedFd(fs_, fs_.OpenAt(folder, lock_name.c_str(),
                                  O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    if (!fd_) {
      if (errno == ELOOP) throw FileError(Refusal::kLinkNotFile, kLock, lock_path);
      throw FileError(errno, kLock, lock_path);
    }
    struct stat info {};
    if (fs_.Fstat(fd_.get(), &info) != 0) throw FileError(errno, kLock, lock_path);
    require_players_file(info);
    if (fs_.LockWithin(fd_.get(), wait_ms) != 0) {
      if (errno == EWOULDBLOCK) throw FileError(EWOULDBLOCK, operation, file.path);
      throw FileError(errno, kLock, lock_path);
    }
    // The lock counts only while its name leads to it: a lock file removed or replaced meanwhile
    // is not the one the next writer locks.
    struct stat now {};
    if (fs_.FstatAt(folder, lock_name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
      if (SameFile(now, info)) return;
    } else if (errno != ENOENT) {
      throw FileError(errno, kLock, lock_path);
    }
    fd_ = OwnedFd();
    if (attempt >= kMostAttempts) throw FileError(Refusal::kKeepsChanging, kLock, lock_path);
  }
}

FileLock::~FileLock() {
  // Closing the last descriptor releases the lock even when the unlock fails.
  fs_.Flock(fd_.get(), LOCK_UN);
}

StoredFile::StoredFile(std::string folder, std::string_view name, FileSystem& fs)
    : folder_(std::move(folder)), name_(name), path_(JoinPath(folder_, name)), fs_(fs) {}

std::optional<std::string> StoredFile::Read() const {
  constexpr auto kRead = FileError::Operation::kRead;
  for (int attempt = 1;; ++attempt) {
    ResolvedFile file = Resolve(fs_, folder_, name_, kRead, false, follow_name_);
    RequireRegularFile(file, kRead);
    std::optional<std::string> content;
    if (file.exists) {
      std::optional<OpenedFile> opened = OpenResolved(fs_, file, O_RDONLY, kRead);
      if (!opened) {
        StartOver(attempt, file, kRead);
        continue;
      }
      content = ReadAndClose(fs_, *opened, file.path, read_limit_);
    }
    if (!file.folder.Close()) throw FileError(errno, kRead, file.path);
    return content;
  }
}

void StoredFile::Update(const Change& change, bool create) {
  Replace([&change](std::optional<std::string> old,
                    const std::optional<std::string>&) { return Outcome{change(std::move(old))}; },
          create, true, {});
}

void StoredFile::Write(std::string_view content) {
  Replace([content](std::optional<std::string>,
                    const std::optional<std::string>&) { return Outcome{std::string(content)}; },
          true, false, {});
}

std::optional<std::string> StoredFile::UpdateSettingAside(const CarefulChange& change,
                                                          std::string_view mark, int lock_wait_ms,
                                                          FileError::Operation operation) {
  return Replace(change, true, true, mark, lock_wait_ms, operation);
}

std::optional<std::string> StoredFile::Replace(const CarefulChange& change, bool create,
                                               bool read_old, std::string_view mark,
                                               int lock_wait_ms, FileError::Operation operation) {
  constexpr auto kRead = FileError::Operation::kRead;
  for (int attempt = 1;; ++attempt) {
    ResolvedFile file = Resolve(fs_, folder_, name_, operation, create, follow_name_);
    if (!file.exists && !create) return std::nullopt;
    // Only what lies at the file's own name may be kept aside: a link's target that is no file
    // (a device, someone's folder) is no place of ours.
    const bool other_kinds = !mark.empty() && file.path == path_;
    // Before the lock, so that no lock file is made beside a device or in a folder of that name.
    if (!other_kinds) RequireRegularFile(file, operation);
    // Opened before the lock too, so that a table the player may not read is refused for that.
    std::optional<OpenedFile> old_file;
    if (read_old && IsRegularFile(file)) old_file = OpenResolved(fs_, file, O_RDONLY, kRead);

    const FileLock lock(fs_, file, operation, lock_wait_ms);
    if (!LookAgain(fs_, file, operation, other_kinds, follow_name_)) {
      StartOver(attempt, file, operation);
      continue;
    }
    if (!file.exists && !create) return std::nullopt;
    if (!read_old || !IsRegularFile(file)) {
      old_file.reset();
    } else if (!old_file || !SameFile(old_file->info, file.info)) {
      // Another writer's new file, most likely; opened only if it is still the one looked at.
      old_file = OpenResolved(fs_, file, O_RDONLY, kRead);
      if (!old_file) {
        StartOver(attempt, file, operation);
        continue;
      }
    }
    std::optional<std::string> old;
    if (old_file) old = ReadAndClose(fs_, *old_file, file.path, read_limit_);
    // Something that is not a file has no content this program could use.
    Outcome outcome = file.exists && !IsRegularFile(file) ? Outcome{std::nullopt, true}
                                                          : change(std::move(old), std::nullopt);
    std::optional<std::string> kept_as;
    bool linked = false;  // kept under a second name, still at its own
    if (outcome.unusable) {
      if (mark.empty()) return std::nullopt;
      kept_as = LinkAsideResolved(fs_, file, mark);
      linked = kept_as.has_value();
      if (!linked) kept_as = SetAsideResolved(fs_, file, mark);
      old_file.reset();
      outcome = change(std::nullopt, kept_as);
    }
    if (!outcome.content) {
      if (linked && fs_.UnlinkAt(file.folder.get(), file.name.c_str()) != 0) {
        throw FileError(errno, FileError::Operation::kRename, file.path);
      }
      if (kept_as && !FlushFolder(fs_, file.folder.get())) {
        LogAfterChange(FileError(errno, FileError::Operation::kFlush, FolderOf(file.path)));
      }
      return kept_as;
    }
    try {
      // What was kept aside chooses nothing for the new file.
      const mode_t mode = kept_as ? DefaultCreateMode() : ModeOfNewContent(file, old_file);
      ReplaceResolved(fs_, file, *outcome.content, mode);
    } catch (FileError& error) {
      // Linked: nothing was kept aside after all, and the file is as it was. Renamed: what was
      // kept aside is told with the failure, or nobody ever hears of it.
      if (linked) {
        const std::string aside = kept_as->substr(kept_as->rfind('/') + 1);
        fs_.UnlinkAt(file.folder.get(), aside.c_str());
      } else if (kept_as) {
        error.set_set_aside_as(*kept_as);
      }
      throw;
    }
    RemoveLeftoverTemps(fs_, file.folder.get(), file.name);
    return kept_as;
  }
}

void StoredFile::Remove() {
  constexpr auto kRemove = FileError::Operation::kRemove;
  for (int attempt = 1;; ++attempt) {
    ResolvedFile file = Resolve(fs_, folder_, name_, kRemove, false);
    if (!file.exists) throw FileError(ENOENT, kRemove, file.path);
    RequireRegularFile(file, kRemove);
    const FileLock lock(fs_, file, kRemove);
    if (!LookAgain(fs_, file, kRemove)) {
      StartOver(attempt, file, kRemove);
      continue;
    }
    if (!file.exists) throw FileError(ENOENT, kRemove, file.path);
    if (fs_.UnlinkAt(file.folder.get(), file.name.c_str()) != 0) {
      throw FileError(errno, kRemove, file.path);
    }
    // Gone for good only once the folder is on disk; the saved game must not come back.
    if (!FlushFolder(fs_, file.folder.get())) {
      LogAfterChange(FileError(errno, FileError::Operation::kFlush, FolderOf(file.path)));
    }
    return;
  }
}

}  // namespace storage
