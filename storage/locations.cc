// The folders of the portable and the installed layout.
#include "storage/locations.h"

#include <pwd.h>
#include <unistd.h>

namespace storage {

namespace {

std::string WithSlash(std::string folder) {
  // An empty folder becomes "/", the root, not the current folder.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The folder above folder ("/usr/games/" gives "/usr/"); "/" stays "/".
std::string ParentOf(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // "/usr/" has become "/usr" here, whose slash at 0 gives "/". A lone "games" has no slash, and
  // its parent is taken to be the current folder.
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

}  // namespace

Locations LocationsFor(Layout layout, const std::string& program_folder,
                       const Environment& environment,
                       const std::function<std::string()>& home_of_user) {
  if (layout == Layout::kPortable) {
    // The names are appended directly, which relies on program_folder ending with "/".
    return {{program_folder},
            program_folder,
            program_folder + "sounds/",
            program_folder + "vimbo21-sound.so"};
  }

  // XDG base directories: a relative $XDG_DATA_HOME is invalid and is ignored.
  std::string data_home;
  if (const char* xdg = environment("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    data_home = WithSlash(xdg);
  } else {
    const char* home = environment("HOME");
    // A relative HOME is passed over like a relative XDG_DATA_HOME. home_of_user may be an empty
    // function, which must not be called, so it is tested first.
    const std::string base = home != nullptr && home[0] == '/' ? std::string(home)
                             : home_of_user                    ? home_of_user()
                                                               : std::string();
    // Without any home folder the data goes below the root, as "/.local/share/", so that the path
    // stays absolute.
    data_home = WithSlash(base.empty() ? std::string("/") : base) + ".local/share/";
  }
  const std::string player_folder = data_home + "vimbo21/";
  const std::string shared_skins = ParentOf(program_folder) + "share/games/vimbo21/";
  // From "/usr/games/" the shared skins are in "/usr/share/games/vimbo21/" and the module in
  // "/usr/lib/games/vimbo21/". The shared folder comes first, as the order is that of the menu.
  return {{shared_skins, player_folder},
          player_folder,
          shared_skins + "sounds/",
          ParentOf(program_folder) + "lib/games/vimbo21/vimbo21-sound.so"};
}

std::string TranslationFolder(Layout layout, const std::string& program_folder) {
  if (layout == Layout::kPortable) return program_folder + "translations/";
  return ParentOf(program_folder) + "share/games/vimbo21/translations/";
}

std::string HomeOfUser() {
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then. An entry that does
  // not fit makes the lookup fail, and the result is empty.
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return {};
  }
  // pw_dir points into buffer, so the text is copied into the returned string before buffer goes.
  return found->pw_dir;
}

}  // namespace storage
