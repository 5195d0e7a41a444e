// TVimboForm, the main window: the board's elements, the menus, the clock, and the display the
// rules engine draws on. It owns the game and the picture bank for the whole run.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_view.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "imaging/picture_bank.h"
#include "ui/dialogs.h"

class QAction;
class QMenu;
class QTimer;

namespace ui {

class PictureElement;
class TextElement;
class TGauge;
class TForm2;
class RulesWindow;

class TVimboForm : public QMainWindow, public engine::BoardView {
  Q_OBJECT

 public:
  // folder: the program folder, ending with "/". random: the deal's random source, the clock's
  // own one when null. Neither dialogs nor random are owned.
  TVimboForm(std::string folder, Dialogs& dialogs, engine::RandomSource* random = nullptr,
             QWidget* parent = nullptr);
  ~TVimboForm() override;

  engine::Game& game() { return *game_; }
  const PictureBank& pictureBank() const { return *bank_; }
  TForm2& form2() { return *form2_; }
  RulesWindow& rulesWindow();
  // True once start-up found no skin: the window has closed and the program is to end.
  bool startFailed() const { return start_failed_; }
  // The skin applied last: the program folder and the folder line; the extension line.
  const std::string& skinFolder() const { return skin_folder_; }
  const std::string& skinExt() const { return skin_ext_; }
  const std::vector<QAction*>& skinItems() const { return skin_items_; }

  // engine::BoardView
  void ShowBankPicture(std::string_view element, int bank_index) override;
  void CopyPicture(std::string_view from, std::string_view to) override;
  void ClearPicture(std::string_view element) override;
  void SetText(std::string_view element, std::string_view text) override;
  void SetCaption(std::string_view caption) override;
  void SetGaugeProgress(int progress) override;
  void Repaint() override;
  void StartClock() override;
  void StopClock() override;
  bool ClockRunning() const override;
  void Pause(int milliseconds) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::optional<std::string> AskName() override;
  bool RecordsBelow15000() const override;

 public slots:
  // Menu handlers, named after their items.
  void N2Click();   // Новая
  void N3Click();   // Закончить
  void N13Click();  // Загрузить
  void N4Click();   // Результаты...
  void N7Click();   // Выход
  void speed1Click();
  void speed2Click();
  void speed3Click();
  void N200001Click();
  void N11Click();  // Правила игры...
  void N10Click();  // Об игре...
  void ApplySkin(QAction* item);
  // The clock's tick.
  void Timer1Timer();
  // Every slot of column c calls this.
  void ColumnClick(int column);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateBoard();
  void CreateMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   void (TVimboForm::*handler)());
  void FormShow();
  void SetAnimationSpeed(int speed);
  // The descriptor "<name>.skn" in the program folder, its extension in any letter case.
  std::string DescriptorPath(const QString& name) const;
  PictureElement& Picture(std::string_view name) const;
  TextElement& Text(std::string_view name) const;
  // Runs one engine operation unless another is still under way (during the pause of a
  // completed column or a box shown by the rules): then the input is dropped.
  template <typename Operation>
  void RunEngine(Operation operation);

  std::string folder_;
  Dialogs& dialogs_;
  std::unique_ptr<engine::RandomSource> own_random_;
  std::unique_ptr<PictureBank> bank_;
  std::map<std::string, PictureElement*, std::less<>> pictures_;
  std::map<std::string, TextElement*, std::less<>> texts_;
  TGauge* gauge_ = nullptr;
  QTimer* timer_ = nullptr;
  QAction* n200001_ = nullptr;
  QMenu* skin_menu_ = nullptr;
  std::vector<QAction*> skin_items_;
  std::string skin_folder_;
  std::string skin_ext_;
  TForm2* form2_ = nullptr;
  RulesWindow* rules_ = nullptr;
  std::unique_ptr<engine::Game> game_;
  bool shown_ = false;
  bool start_failed_ = false;
  int engine_depth_ = 0;
};

// The names of the board's elements.
inline constexpr int kMaxSkinItems = 100;

}  // namespace ui
