// A set of radio menu items, one of them checked: a click asks for an item (chosen()) and the
// mark moves only when the receiver takes the choice (Check()), so that a choice refused leaves
// the mark where it was. Drawn as radio items by the menu.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace ui {

class RadioItems : public QObject {
  Q_OBJECT

 public:
  explicit RadioItems(QObject* parent);

  // A new item at the end of menu.
  QAction* Add(QMenu* menu, const QString& caption, const QString& name);
  const std::vector<QAction*>& items() const { return items_; }
  // Puts the mark on item alone (none for an item not of this set).
  void Check(const QAction* item);
  QAction* checked() const { return checked_; }

 signals:
  void chosen(QAction* item);

 private:
  QActionGroup* group_;
  std::vector<QAction*> items_;
  QAction* checked_ = nullptr;
};

}  // namespace ui
