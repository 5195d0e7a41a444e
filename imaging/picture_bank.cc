// Filling the picture bank from a skin.
#include "imaging/picture_bank.h"

#include <QFile>

#include "skins/file_access.h"
#include "skins/skin_paths.h"

namespace imaging {

namespace {

// Fills each bank entry by trying files from the most specific to the plainest and stopping at the
// first that serves. With a language, its companions come first, then the entry's own double-size
// file when the ratio is above 1, then the plain file. A refused attempt may leave anything in the
// entry, which is harmless only because the plain load at the end of the loop follows. The skin's
// colours are read last, whatever became of the pictures.
QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

std::optional<DoubleSizeRefusal> LoadDoubleSize(Picture& picture, const std::string& plain_path,
                                                const std::string& double_path,
                                                board::PictureRole role) {
  using Reason = DoubleSizeRefusal::Reason;
  if (!skins::IsRegularFile(double_path)) {
    // Lstat looks at a link itself and not at its target, so a dangling link is reported as
    // kNotRegularFile, not as kAbsent.
    struct stat info {};
    const bool absent = skins::FileAccess::Default().Lstat(double_path.c_str(), &info) != 0;
    return DoubleSizeRefusal{absent ? Reason::kAbsent : Reason::kNotRegularFile, {}, {}};
  }
  const QSize plain = PictureFileSize(PathOf(plain_path));
  // Widened before multiplying, since a header's sides can overflow an int: 65535 x 65535 is over
  // four thousand million.
  if (!plain.isValid() || qint64{plain.width()} * plain.height() > board::PixelBudget(role)) {
    return DoubleSizeRefusal{Reason::kPlainUnusable, {}, {}};
  }
  // The header first, so that a double-size file of the wrong size is never decoded.
  const QSize doubled = PictureFileSize(PathOf(double_path));
  if (!doubled.isValid()) return DoubleSizeRefusal{Reason::kNoSize, plain, {}};
  // Both sides must match exactly: for a plain 100 x 40 only 200 x 80 passes, and 201 x 80 is
  // refused.
  if (doubled != plain * 2) return DoubleSizeRefusal{Reason::kWrongSize, plain, doubled};
  LoadPictureFile(picture, PathOf(double_path), board::DoubleSizePixelBudget(role));
  // The sizes compared so far came from headers; this checks the picture that was really decoded.
  if (picture.empty() || picture.image().size() != plain * 2) {
    return DoubleSizeRefusal{Reason::kNotDecoded, plain, doubled};
  }
  // Marked only once every check has passed, so a refusal never marks the picture.
  picture.SetDoubleSize(true);
  return std::nullopt;
}

namespace {

// The languages to look for companions in: "pt_BR", then "pt".
std::vector<std::string> CompanionLanguages(const std::string& language) {
  std::vector<std::string> languages;
  if (language.empty()) return languages;
  languages.push_back(language);
  // Without a "_", find gives npos and substr the whole string, so "en" is listed once, not twice.
  const std::string alone = language.substr(0, language.find('_'));
  if (alone != language) languages.push_back(alone);
  return languages;
}

// Loads entry name's companion in one of languages, from the skin folder at folder_path (ending
// with "/"), into picture; false when there is none that decodes.
bool LoadLanguageCompanion(Picture& picture, const std::string& name,
                           const std::vector<std::string>& languages,
                           const std::string& folder_path, const skins::FolderNames& listing,
                           board::PictureRole role, double device_pixel_ratio) {
  for (const std::string& language : languages) {
    const std::optional<std::string> found =
        listing.Find(skins::LanguageCompanionName(name, language));
    if (!found) continue;
    const std::string path = folder_path + *found;
    if (device_pixel_ratio > 1.0) {
      const std::optional<std::string> doubled = listing.Find(skins::DoubleSizeName(*found));
      // An empty result means success, hence the negation. When refused, this language's plain
      // companion is tried next, before any shorter language.
      if (doubled && !LoadDoubleSize(picture, path, folder_path + *doubled, role)) return true;
    }
    if (!skins::IsRegularFile(path)) continue;
    LoadPictureFile(picture, PathOf(path), board::PixelBudget(role));
    if (!picture.empty()) return true;
  }
  return false;
}

}  // namespace

skins::SkinColors LoadSkinPictures(PictureBank& bank, const std::string& folder,
                                   const skins::SkinDescriptor& descriptor,
                                   double device_pixel_ratio, const std::string& language) {
  const std::vector<std::string> names = skins::PictureFileNames(descriptor.ext);
  const std::vector<std::string> languages = CompanionLanguages(language);
  std::string folder_path;
  std::optional<skins::FolderNames> listing;
  // One listing serves all entries; with no language it stays empty and the folder is not listed.
  if (!languages.empty()) {
    folder_path = skins::SkinFolderPath(folder, descriptor.folder) + "/";
    listing.emplace(folder_path);
  }
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const board::PictureRole role = board::RoleOf(static_cast<int>(n));
    // A companion wins even over a sharper picture: at ratio 2, one without a double-size file is
    // still used instead of the entry's own double-size file. names[n] is not range-checked, so
    // names must hold an entry for each place in the bank, in the same order.
    if (listing && LoadLanguageCompanion(bank[n], names[n], languages, folder_path, *listing, role,
                                         device_pixel_ratio)) {
      continue;
    }
    const std::string path = skins::SkinFilePath(folder, descriptor.folder, names[n]);
    if (device_pixel_ratio > 1.0) {
      const std::string double_path =
          skins::SkinFilePath(folder, descriptor.folder, skins::DoubleSizeName(names[n]));
      if (!LoadDoubleSize(bank[n], path, double_path, role)) continue;  // not refused: in use
    }
    LoadPictureFile(bank[n], PathOf(path), board::PixelBudget(role));
  }
  return skins::ReadColors(skins::SkinFilePath(folder, descriptor.folder, "color.ini"));
}

}  // namespace imaging
