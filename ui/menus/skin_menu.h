// The skin menu: one radio item for each skin found, captioned by its name with an access key of
// its own, each standing for the skin it was made for.
#pragma once

#include <QObject>
#include <vector>

#include "skins/discovery.h"

class QAction;
class QMenu;

namespace ui {

class RadioItems;

// At most this many skins are listed in the skin menu; further ones are ignored.
inline constexpr int kMaxSkinItems = 100;

class SkinMenu : public QObject {
  Q_OBJECT

 public:
  // menu: the submenu to fill; not owned.
  explicit SkinMenu(QMenu* menu);

  // Lists the skins, the first kMaxSkinItems of them, in their order, each by its name in
  // language ("en", "pt_BR") where its descriptor gives one; once, at start-up.
  void Fill(std::vector<skins::FoundSkin> skins, const QString& language = {});

  const std::vector<QAction*>& items() const;
  // The skin the item stands for, in the folder it was found in; null for an item not of this
  // menu. The caption, with its access key, is only for show.
  const skins::FoundSkin* SkinOf(const QAction* item) const;
  // Puts the check mark on item alone.
  void Check(const QAction* item);

 signals:
  // The player chose the item; its check mark is for the receiver to set once the skin applies.
  void chosen(QAction* item);

 private:
  QMenu* menu_;
  RadioItems* items_;
  std::vector<skins::FoundSkin> skins_;  // what each item stands for
};

}  // namespace ui
