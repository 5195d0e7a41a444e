// Filling the PictureBank from a skin.
#include "imaging/picture_bank.h"

#include <QFile>

skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& program_folder,
                                   const skins::Descriptor& descriptor) {
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const std::string path = skins::SkinFilePath(program_folder, descriptor.folder, names[n]);
    LoadPictureFile(bank[n], QFile::decodeName(path.c_str()));
  }
  return skins::ReadColors(skins::SkinFilePath(program_folder, descriptor.folder, "color.ini"));
}
