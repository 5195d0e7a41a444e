// Counting each finished game in the statistics file.
#include "engine/statistics_log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <new>

#include "storage/file_error.h"

namespace engine {

namespace {

// Sends each finished game to one of two statistics files, by whether hints were used, and turns
// what the file reports into boxes on the view. A game first joins the waiting list of its file,
// and the whole list is then offered to storage in one call. The list is emptied on success and on
// every failure but a lock held elsewhere, so only that case carries games over to the next game's
// end or to the destructor.
constexpr char kContext[] = "StatisticsLog";

// Error codes compare equal only when value and category both match, so the same number under
// another category is not taken for a held lock.
bool HeldByAnotherCopy(const storage::FileError& error) {
  return error.code() == std::error_code(EWOULDBLOCK, std::generic_category());
}

}  // namespace

StatisticsLog::StatisticsLog(std::string folder, BoardView& view, storage::FileSystem& fs,
                             WallTime now)
    : file_(folder, fs),
      hinted_file_(folder, fs, storage::kHintedFileName, storage::kHintedThisVersionFileName),
      view_(view),
      now_(std::move(now)) {
  // Tests the member, since the parameter has already been moved from. The default clock drops
  // fractions: 12.9 seconds become 12.
  if (!now_) {
    now_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

StatisticsLog::~StatisticsLog() {
  // The try block sits inside the loop, so a failure with the first file still leaves the second
  // its attempt, and no standard exception leaves the destructor, which would end the program.
  for (auto [file, waiting] : {std::pair{&file_, &waiting_}, {&hinted_file_, &hinted_waiting_}}) {
    if (waiting->empty()) continue;
    try {
      file->Add(*waiting, true);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "vimbo21: %zu finished games are lost to the statistics: %s\n",
                   waiting->size(), error.what());
    }
  }
}

void StatisticsLog::GameEnded(const storage::GameRecord& game) {
  storage::StatisticsFile& file = game.hints > 0 ? hinted_file_ : file_;
  std::vector<storage::StatisticsFile::DatedGame>& waiting =
      game.hints > 0 ? hinted_waiting_ : waiting_;
  // Stamped now, so a game written later keeps the time of its own end. If one game is already
  // waiting, Add below gets two, oldest first.
  waiting.push_back({game, now_()});
  try {
    const storage::StatisticsFile::Outcome outcome = file.Add(waiting, false);
    // Cleared before anything is told: these games are counted, and an exception from a box must
    // not leave them to be added again.
    waiting.clear();
    Tell(file, outcome);
    if (outcome.uncounted > 0) {
      view_.ShowInfo(view_.Translate(
          kContext, VIMBO21_TEXT("StatisticsLog",
                                 "Эта игра не учтена в статистике: в ней уже столько игр, "
                                 "сколько она может сосчитать.\r\nСбросьте статистику, чтобы "
                                 "считать игры дальше.")));
    }
  } catch (const storage::FileError& error) {
    // The one failure that returns with the list intact.
    if (HeldByAnotherCopy(error)) {
      // Nothing waits for the other copy: the window goes on, and so do the games.
      const char* text = VIMBO21_TEXT(
          "StatisticsLog",
          "Файл статистики \"%1\" сейчас занят другой копией игры.\r\nЭта игра не потеряна: она "
          "будет записана в статистику в конце следующей игры или при выходе из игры.");
      view_.ShowInfo(board::WithArguments(view_.Translate(kContext, text), {file.path()}));
      return;
    }
    // The statistics lose these games; the result is still offered.
    waiting.clear();
    std::string message = error.PlayerMessage(Translator());
    // The keeping aside happened before the error, so its text comes first in the same box.
    if (error.set_aside_as()) {
      message = SetAsideText(file.path(), *error.set_aside_as(), Translator()) + "\r\n" + message;
    }
    view_.ShowError(message);
  } catch (const std::bad_alloc&) {
    // This handler must precede the one for std::exception, the base class, which would otherwise
    // take memory failures too.
    waiting.clear();
    view_.ShowError(view_.Translate(
        kContext,
        VIMBO21_TEXT("StatisticsLog", "Игра не записана в статистику: не хватило памяти.")));
  } catch (const std::exception&) {
    waiting.clear();
    view_.ShowError(view_.Translate(
        kContext, VIMBO21_TEXT("StatisticsLog",
                               "Игра не записана в статистику из-за непредвиденной ошибки.")));
  }
}

void StatisticsLog::Tell(storage::StatisticsFile& file,
                         const storage::StatisticsFile::Outcome& outcome) {
  // One flag serves both files, so the notice appears once even if both belong to a newer version.
  if (outcome.newer_version && !told_newer_version_) {
    told_newer_version_ = true;
    view_.ShowInfo(NewerVersionText(file.path(), file.this_version_path(), Translator()));
  }
  if (outcome.set_aside_as) {
    view_.ShowInfo(SetAsideText(file.path(), *outcome.set_aside_as, Translator()));
    try {
      // Called only after the box was shown, so a notice is not marked as told before the player
      // had it.
      file.Told(outcome, false);
    } catch (const storage::FileError&) {
      // Told again at the next game's end or opening of the statistics: better twice than never.
    }
  }
}

board::Translator StatisticsLog::Translator() const {
  // Captures this, so the returned function must not outlive the log or its view.
  return [this](const char* context, const char* source, int count) {
    return view_.Translate(context, source, count);
  };
}

std::string SetAsideText(const std::string& path, const std::string& kept_as,
                         const board::Translator& translate) {
  const char* text = VIMBO21_TEXT(
      "StatisticsLog",
      "Файл статистики \"%1\" не удаётся прочитать: он повреждён или это не файл.\r\nОн "
      "сохранён как \"%2\", а статистика начата заново.");
  return board::WithArguments(translate(kContext, text, -1), {path, kept_as});
}

std::string NewerVersionText(const std::string& path, const std::string& own_path,
                             const board::Translator& translate) {
  const char* text = VIMBO21_TEXT(
      "StatisticsLog",
      "Статистика в файле \"%1\" принадлежит более новой версии игры: она оставлена как есть, "
      "а эта версия ведёт свою статистику в файле \"%2\".");
  return board::WithArguments(translate(kContext, text, -1), {path, own_path});
}

}  // namespace engine
