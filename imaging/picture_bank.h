// The picture bank: the 38 pictures of the applied skin, in the order of board/board.h, and the
// loader that fills it.
#pragma once

#include <array>
#include <string>

#include "board/board.h"
#include "imaging/picture_file.h"
#include "skins/colors.h"
#include "skins/descriptor.h"

namespace imaging {

using PictureBank = std::array<Picture, board::kPictureCount>;

// Loads the 38 entries, in bank order, from "<folder><descriptor.folder>\<name>.<ext>"
// (through skins::SkinFilePath), each within the pixel budget of its role, and returns the
// colours of the skin's color.ini. folder is the one the descriptor was found in, ending with
// "/". When device_pixel_ratio is above 1, an entry whose double-size file "<name>@2x.<ext>"
// decodes to exactly twice the plain picture's size (by the plain file's header) is loaded from
// it, marked double-size, so that it keeps the plain picture's logical size; otherwise, and
// always at ratio 1, the plain file is loaded and the double-size one never read.
skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::SkinDescriptor& descriptor,
                                   double device_pixel_ratio = 1.0);

}  // namespace imaging
