// The PictureBank: the 38 pictures of the applied skin, and the loader that fills it.
#pragma once

#include <array>
#include <string>

#include "imaging/bitmap_plus.h"
#include "skins/skin.h"

using PictureBank = std::array<TBitmapPlus, skins::kPictureCount>;

// Loads the 38 entries, in bank order, from "<program_folder><folder>\<name>.<ext>"
// (through skins::SkinFilePath), and returns the colours of the skin's color.ini.
skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& program_folder,
                                   const skins::Descriptor& descriptor);
