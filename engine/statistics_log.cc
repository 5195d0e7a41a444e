// Counting each finished game in the statistics file.
#include "engine/statistics_log.h"

#include <chrono>

#include "storage/file_error.h"

namespace engine {

StatisticsLog::StatisticsLog(std::string folder, BoardView& view, storage::FileSystem& fs,
                             Clock now)
    : file_(std::move(folder), fs), view_(view), now_(std::move(now)) {
  if (!now_) {
    now_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

void StatisticsLog::GameEnded(const storage::GameRecord& game) {
  try {
    const storage::StatisticsFile::Outcome outcome = file_.Add(game, now_());
    if (outcome.set_aside_as) {
      view_.ShowInfo(SetAsideText(file_.path(), *outcome.set_aside_as, Translator()));
    }
  } catch (const storage::FileError& error) {
    // The statistics lose this game; the result is still offered.
    view_.ShowError(error.PlayerMessage(Translator()));
  }
}

board::Translator StatisticsLog::Translator() const {
  return [this](const char* context, const char* source, int count) {
    return view_.Translate(context, source, count);
  };
}

std::string SetAsideText(const std::string& path, const std::string& kept_as,
                         const board::Translator& translate) {
  const char* text = VIMBO21_TEXT(
      "StatisticsLog",
      "Файл статистики \"%1\" не удаётся прочитать: он повреждён, записан другой версией игры "
      "или это не файл.\r\nОн сохранён как \"%2\", а статистика начата заново.");
  return board::WithArguments(translate("StatisticsLog", text, -1), {path, kept_as});
}

}  // namespace engine
