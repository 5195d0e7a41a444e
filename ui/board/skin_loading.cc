// A skin read from its descriptor and shown on the board.
#include "ui/board/skin_loading.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "skins/descriptor.h"
#include "storage/file_error.h"
#include "ui/board/board_widget.h"

namespace ui {

QString LoadSkin(const skins::FoundSkin& skin, imaging::PictureBank& bank, BoardWidget& board,
                 double device_pixel_ratio, const QString& language) {
  // The boxes' texts are translated as the main window's, which showed them first.
  const std::optional<std::string> path = skins::FindDescriptor(skin.folder, skin.name);
  if (!path) return QCoreApplication::translate("ui::MainWindow", "Скина не существует.");
  const skins::DescriptorReading reading = skins::ReadDescriptor(*path);
  if (reading.error != 0) {
    throw storage::FileError(reading.error, storage::FileError::Operation::kRead, *path);
  }
  if (!reading.descriptor) return QCoreApplication::translate("ui::MainWindow", "Ошибка в скине.");
  board.ShowSkin(imaging::LoadSkinPictures(bank, skin.folder, *reading.descriptor,
                                           device_pixel_ratio, language.toStdString()));
  return {};
}

}  // namespace ui
