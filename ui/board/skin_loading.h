// A skin the player chose, read from its descriptor and shown on the board.
#pragma once

#include <QString>

#include "imaging/picture_bank.h"
#include "skins/discovery.h"

namespace ui {

class BoardWidget;

// Reads the skin's descriptor and, when it is whole, fills bank with the skin's pictures (at the
// screen's device_pixel_ratio, in language where the skin has pictures in it: an empty language
// for the plain ones) and shows them on board. Returns the text of the error box when
// the descriptor is gone or broken, and then nothing has changed; empty once the skin shows.
// Throws storage::FileError when the descriptor exists but cannot be read: that is an unexpected
// error, not a broken skin.
QString LoadSkin(const skins::FoundSkin& skin, imaging::PictureBank& bank, BoardWidget& board,
                 double device_pixel_ratio, const QString& language = {});

}  // namespace ui
