// Where the program's files are, in the two layouts the program is built for. The layout is fixed
// when the program is built, never guessed at run time.
//
// Portable (the build tree's game folder, or a copy of it): everything in the program's folder,
// the skins and the stored files "result.21" and "save.21".
// Installed (a package): the program in <prefix>/games, the default skins in
// <prefix>/share/games/vimbo21/, found from the program's own folder so that an unpacked tree
// runs too, and each player's stored files and own skins in $XDG_DATA_HOME/vimbo21/ (by default
// ~/.local/share/vimbo21/).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace storage {

enum class Layout { kPortable, kInstalled };

struct Locations {
  // The folders skins are found in, in menu order; each ends with "/".
  std::vector<std::string> skin_folders;
  // The folder of "result.21" and "save.21", ending with "/"; it may not exist yet.
  std::string data_folder;
  // The folder of the game's cues, ending with "/": "sounds/" beside the program, or beside the
  // shared skins when installed. Empty: the game has no sounds.
  std::string sound_folder;
  // The sound server's module the program loads when sound is first wanted: vimbo21-sound.so
  // beside the program, or in <prefix>/lib/games/vimbo21/ when installed. Empty: none.
  std::string sound_module;
};

// A variable of the environment; nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

// program_folder: the folder of the running executable, ending with "/". home_of_user gives the
// home folder from the user database; it is asked only in the installed layout when neither
// XDG_DATA_HOME nor HOME gives one.
Locations LocationsFor(Layout layout, const std::string& program_folder,
                       const Environment& environment,
                       const std::function<std::string()>& home_of_user = {});

// The folder of the game's translations, ending with "/": "translations/" beside the program in
// the portable layout, share/games/vimbo21/translations/ beside the shared skins when installed.
std::string TranslationFolder(Layout layout, const std::string& program_folder);

// The running user's home folder from the user database; empty when there is none.
std::string HomeOfUser();

}  // namespace storage
