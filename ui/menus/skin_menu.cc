// The skin menu.
#include "ui/menus/skin_menu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <algorithm>

#include "ui/menus/radio_items.h"

namespace ui {

namespace {

// Skin names are file names: bytes of the file system's encoding.
QString FileNameText(const std::string& name) { return QFile::decodeName(name.c_str()); }

// A skin's caption in its menu: a literal "&" doubled so that it shows as written, and an access
// key on the first letter or digit that no earlier item of the menu took.
QString SkinCaption(const QString& name, QString& keys_taken) {
  QString caption;
  bool marked = false;
  for (const QChar c : name) {
    if (!marked && c.isLetterOrNumber() && !keys_taken.contains(c.toLower())) {
      keys_taken += c.toLower();
      caption += '&';
      marked = true;
    }
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

}  // namespace

SkinMenu::SkinMenu(QMenu* menu) : QObject(menu), menu_(menu), items_(new RadioItems(this)) {
  connect(items_, &RadioItems::chosen, this, &SkinMenu::chosen);
}

void SkinMenu::Fill(std::vector<skins::FoundSkin> skins, const QString& language) {
  skins_ = std::move(skins);
  if (skins_.size() > static_cast<std::size_t>(kMaxSkinItems)) skins_.resize(kMaxSkinItems);
  QString keys_taken;
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    const std::string* translated =
        language.isEmpty() ? nullptr : skins::NameIn(skins_[i].names, language.toStdString());
    const QString name =
        translated != nullptr ? QString::fromUtf8(*translated) : FileNameText(skins_[i].name);
    items_->Add(menu_, SkinCaption(name, keys_taken), QString("skin%1").arg(i + 1));
  }
}

const std::vector<QAction*>& SkinMenu::items() const { return items_->items(); }

const skins::FoundSkin* SkinMenu::SkinOf(const QAction* item) const {
  const auto position = std::find(items().begin(), items().end(), item);
  if (position == items().end()) return nullptr;
  return &skins_[static_cast<std::size_t>(position - items().begin())];
}

void SkinMenu::Check(const QAction* item) { items_->Check(item); }

}  // namespace ui
