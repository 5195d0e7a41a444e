// The picture bank: the 38 pictures of the applied skin, in the order of board/board.h, and the
// loader that fills it.
#pragma once

#include <QSize>
#include <array>
#include <optional>
#include <string>

#include "board/board.h"
#include "imaging/picture_file.h"
#include "skins/colors.h"
#include "skins/descriptor.h"

namespace imaging {

using PictureBank = std::array<Picture, board::kPictureCount>;

// Why the double-size companion of a plain picture is not used in its place.
struct DoubleSizeRefusal {
  enum class Reason {
    kAbsent,          // there is nothing of that name
    kNotRegularFile,  // a folder, a device, a FIFO or a dangling link
    kPlainUnusable,   // the plain picture has no size by its header, or more pixels than its role
                      // allows
    kNoSize,          // its header gives no size
    kWrongSize,       // its header's size is not exactly twice the plain picture's
    kNotDecoded,      // it does not decode within its budget to that size (CheckPictureFileCost
                      // tells whether its bytes are the reason)
  };
  Reason reason;
  QSize plain;    // the plain picture's size by its header, from kNoSize on
  QSize doubled;  // the companion's size by its header, from kWrongSize on
};

// Loads the double-size companion at double_path of the plain picture at plain_path into
// picture, marked double-size, when it is a regular file whose header gives exactly twice the
// plain picture's size and decodes to that within the double-size budget of role (the plain
// picture being within its own budget); nothing is decoded before its header is known to be
// right. Otherwise says why not, with picture in any state. Never throws.
std::optional<DoubleSizeRefusal> LoadDoubleSize(Picture& picture, const std::string& plain_path,
                                                const std::string& double_path,
                                                board::PictureRole role);

// Loads the 38 entries, in bank order, from "<folder><descriptor.folder>\<name>.<ext>"
// (through skins::SkinFilePath), each within the pixel budget of its role, and returns the
// colours of the skin's color.ini. folder is the one the descriptor was found in, ending with
// "/". When device_pixel_ratio is above 1, an entry whose double-size file "<name>@2x.<ext>"
// decodes to exactly twice the plain picture's size (by the plain file's header) is loaded from
// it, marked double-size (LoadDoubleSize), so that it keeps the plain picture's logical size;
// otherwise, and always at ratio 1, the plain file is loaded and the double-size one never read.
// With a language ("en", "pt_BR"; empty for the game's own), an entry that has a companion in it
// ("<name>.<language>.<ext>", else "<name>.<language alone>.<ext>", found through one listing of
// the skin's folder) is loaded from the companion instead, and at a ratio above 1 from the
// companion's double-size file "<name>.<language>@2x.<ext>" when that is good by the same rule;
// a companion that does not decode within its role's budget leaves the plain picture in use.
skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::SkinDescriptor& descriptor,
                                   double device_pixel_ratio = 1.0,
                                   const std::string& language = {});

}  // namespace imaging
