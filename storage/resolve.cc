// The walk to a stored file.
#include "storage/resolve.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "storage/paths.h"

namespace storage {

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows in one path

// The names of path in order, without empty ones ("a//b/" is "a", "b").
void PushNames(std::deque<std::string>& names, std::string_view path) {
  std::deque<std::string> front;
  for (std::size_t start = 0; start < path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) front.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  names.insert(names.begin(), front.begin(), front.end());
}

}  // namespace

int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENODEV; }

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void RequireRegularFile(const ResolvedFile& file, FileError::Operation operation) {
  if (file.exists && !S_ISREG(file.info.st_mode)) {
    throw FileError(NotRegularError(file.info.st_mode), operation, file.path);
  }
}

ResolvedFile Resolve(FileSystem& fs, const std::string& folder, std::string_view name,
                     FileError::Operation operation, bool make_folders, bool follow_name) {
  ResolvedFile file;
  file.path = JoinPath(folder, name);
  const bool absolute = file.path.front() == '/';
  std::string walked = absolute ? "/" : ".";  // the folder reached, for messages
  auto fail = [&](int error, FileError::Operation failed, const std::string& path) {
    throw FileError(error, failed, path);
  };

  OwnedFd current(fs, fs.OpenAt(AT_FDCWD, absolute ? "/" : ".", O_PATH | O_DIRECTORY));
  if (!current) fail(errno, operation, file.path);
  std::deque<std::string> names;
  PushNames(names, file.path);
  int links = 0, looks_again = 0;
  bool name_followed = false;  // a link at the last name was followed
  // Moves on to the folder next, closing the one left.
  auto enter = [&](OwnedFd next) {
    OwnedFd previous = std::move(current);
    current = std::move(next);
    if (!previous.Close()) fail(errno, operation, file.path);
  };
  while (!names.empty()) {
    const std::string part = std::move(names.front());
    names.pop_front();
    const bool last = names.empty();
    if (part == "." && !last) continue;
    const std::string part_path = JoinPath(walked, part);

    // O_PATH opens neither a device nor a FIFO, and with O_NOFOLLOW it opens a link itself, so
    // what is examined below is exactly what the name led to.
    OwnedFd entry(fs, fs.OpenAt(current.get(), part.c_str(), O_PATH | O_NOFOLLOW));
    if (!entry) {
      if (errno != ENOENT) fail(errno, operation, file.path);
      if (last) {
        file.folder = std::move(current);
        file.name = part;
        return file;
      }
      if (!make_folders) return file;  // no folder, so no file
      if (fs.MkdirAt(current.get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
        fail(errno, FileError::Operation::kCreateFolder, part_path);
      }
      // Look again at what is there now, made by us or by another process meanwhile.
      if (++looks_again > kMostLinks)
        throw FileError(Refusal::kKeepsChanging, operation, part_path);
      names.push_front(part);
      continue;
    }
    struct stat info {};
    if (fs.Fstat(entry.get(), &info) != 0) fail(errno, operation, file.path);

    // The name's own link, when not followed, is what is there; someone else's is refused all the
    // same, as not ours to move either.
    const bool name_itself = last && !follow_name && !name_followed;
    if (S_ISLNK(info.st_mode)) {
      if (++links > kMostLinks) fail(ELOOP, operation, file.path);
      struct stat folder_info {};
      if (fs.Fstat(current.get(), &folder_info) != 0) fail(errno, operation, file.path);
      if (info.st_uid != ::geteuid() && info.st_uid != folder_info.st_uid) {
        throw FileError(Refusal::kForeignLink, operation, last ? file.path : part_path);
      }
    }
    if (S_ISLNK(info.st_mode) && !name_itself) {
      if (last) name_followed = true;
      std::string target;
      if (fs.ReadLinkAt(entry.get(), "", target) != 0) fail(errno, operation, part_path);
      if (!entry.Close()) fail(errno, operation, file.path);
      if (target.empty()) fail(ENOENT, operation, part_path);
      if (last) file.path = target.front() == '/' ? target : JoinPath(FolderOf(file.path), target);
      if (target.front() == '/') {
        OwnedFd root(fs, fs.OpenAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY));
        if (!root) fail(errno, operation, file.path);
        enter(std::move(root));
        walked = "/";
      }
      const std::size_t before = names.size();
      PushNames(names, target);
      // A link to "/" leaves no name; it named the root folder.
      if (last && names.size() == before) names.emplace_back(".");
      continue;
    }

    if (last) {
      if (!entry.Close()) fail(errno, operation, file.path);
      file.folder = std::move(current);
      file.name = part;
      file.exists = true;
      file.info = info;
      return file;
    }
    if (!S_ISDIR(info.st_mode)) {
      fail(ENOTDIR, make_folders ? FileError::Operation::kCreateFolder : operation, part_path);
    }
    enter(std::move(entry));
    walked = part_path;
  }
  // Only a path without a name but "." or "/" ends here: it names a folder itself.
  file.info = {};
  if (fs.Fstat(current.get(), &file.info) != 0) fail(errno, operation, file.path);
  file.exists = true;
  file.name = ".";
  file.folder = std::move(current);
  return file;
}

}  // namespace storage
