// Filling the picture bank from a skin.
#include "imaging/picture_bank.h"

#include <QFile>

#include "skins/file_access.h"
#include "skins/skin_paths.h"

namespace imaging {

namespace {

QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

// Loads the double-size companion of the plain picture at plain_path into picture; false, with
// the picture in any state, when there is none or it is not exactly twice the plain size.
bool LoadDoubleSize(Picture& picture, const std::string& plain_path, const std::string& double_path,
                    board::PictureRole role) {
  if (!skins::IsRegularFile(double_path)) return false;
  const QSize plain = PictureFileSize(PathOf(plain_path));
  if (!plain.isValid() || qint64{plain.width()} * plain.height() > board::PixelBudget(role)) {
    return false;
  }
  // The header first, so that a double-size file of the wrong size is never decoded.
  if (PictureFileSize(PathOf(double_path)) != plain * 2) return false;
  LoadPictureFile(picture, PathOf(double_path), board::DoubleSizePixelBudget(role));
  if (picture.empty() || picture.image().size() != plain * 2) return false;
  picture.SetDoubleSize(true);
  return true;
}

}  // namespace

skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::SkinDescriptor& descriptor,
                                   double device_pixel_ratio) {
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const board::PictureRole role = board::RoleOf(static_cast<int>(n));
    const std::string path = skins::SkinFilePath(folder, descriptor.folder, names[n]);
    if (device_pixel_ratio > 1.0 &&
        LoadDoubleSize(
            bank[n], path,
            skins::SkinFilePath(folder, descriptor.folder, skins::DoubleSizeName(names[n])),
            role)) {
      continue;
    }
    LoadPictureFile(bank[n], PathOf(path), board::PixelBudget(role));
  }
  return skins::ReadColors(skins::SkinFilePath(folder, descriptor.folder, "color.ini"));
}

}  // namespace imaging
