// Filling the picture bank from a skin.
#include "imaging/picture_bank.h"

#include <QFile>

#include "skins/skin_paths.h"

namespace imaging {

skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::Descriptor& descriptor) {
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const std::string path = skins::SkinFilePath(folder, descriptor.folder, names[n]);
    LoadPictureFile(bank[n], QFile::decodeName(path.c_str()));
  }
  return skins::ReadColors(skins::SkinFilePath(folder, descriptor.folder, "color.ini"));
}

}  // namespace imaging
