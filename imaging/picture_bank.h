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
// (through skins::SkinFilePath), and returns the colours of the skin's color.ini. folder is the
// one the descriptor was found in, ending with "/".
skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::Descriptor& descriptor);

}  // namespace imaging
