// The skin menu.
#include "ui/skin_menu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <algorithm>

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

SkinMenu::SkinMenu(QMenu* menu) : QObject(menu), menu_(menu) {}

void SkinMenu::Fill(std::vector<skins::FoundSkin> skins) {
  skins_ = std::move(skins);
  if (skins_.size() > static_cast<std::size_t>(kMaxSkinItems)) skins_.resize(kMaxSkinItems);
  QString keys_taken;
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    QAction* item = menu_->addAction(SkinCaption(FileNameText(skins_[i].name), keys_taken));
    item->setObjectName(QString("skin%1").arg(i + 1));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item](bool now) {
      item->setChecked(!now);  // the marks are set once the skin applies
      emit chosen(item);
    });
    items_.push_back(item);
  }
}

const skins::FoundSkin* SkinMenu::SkinOf(const QAction* item) const {
  const auto position = std::find(items_.begin(), items_.end(), item);
  if (position == items_.end()) return nullptr;
  return &skins_[static_cast<std::size_t>(position - items_.begin())];
}

void SkinMenu::Check(const QAction* item) {
  for (QAction* each : items_) each->setChecked(each == item);
}

}  // namespace ui
