// The rules: dealing, placement and scoring, the clock, the endings and the levels.
#include "engine/game.h"

#include <cstdio>

#include "storage/keys.h"

namespace engine {

namespace {

// The game's own texts, kept letter for letter as players know them, slips included:
// "заблокированны", "следущий", and "Vimbo21." without its space in the last level's caption.
// The window shows each in the player's language (BoardView::Translate).
constexpr char kTextContext[] = "Game";
constexpr const char* kEasyCaption =
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Простой (32 карты)");
constexpr const char* kMediumCaption =
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Средний (45 карт)");
constexpr const char* kHardCaption =
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Сложный (58 карт)");
constexpr const char* kSuperHardCaption =
    VIMBO21_TEXT("Game", "Vimbo21. Уровень сложности: Сверхсложный (58 карт)");
constexpr const char* kAllLockedText =
    VIMBO21_TEXT("Game", "Игра закончена. Все столбцы заблокированны.");
constexpr const char* kTimeUpText = VIMBO21_TEXT("Game", "Время игры вышло.");
constexpr const char* kCancelledText = VIMBO21_TEXT("Game", "Игра отменена.");
constexpr const char* kAllLevelsText =
    VIMBO21_TEXT("Game", "Карты кончились!\r\nВы прошли все уровни сложности!");
constexpr const char* kNextLevelText = VIMBO21_TEXT(
    "Game",
    "Карты кончились!\r\nИгра автоматически сохранена.\r\nВы переходите на следущий уровень!");
constexpr const char* kNoSavedGameText = VIMBO21_TEXT("Game", "Нет сохраненной игры.");
constexpr const char* kTotalText = VIMBO21_TEXT("Game", "Вам удалось набрать %1 очков!");

// "n:ss" with the minutes as they are.
std::string MinutesAndSeconds(long long minutes, long long seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds);
  return text;
}

// The line a closing box adds for a game not played at the usual time of a level, marked for
// translation, with "%n" for its minutes; the Russian form of the word is chosen by the count.
const char* NotRecordedText(int level_time) {
  if (level_time == storage::kNoTimeLimit) {
    return VIMBO21_TEXT("Game", "Игра без ограничения времени в таблицу результатов не заносится.");
  }
  const int minutes = level_time / 60, tens = minutes % 100, units = minutes % 10;
  if (tens >= 11 && tens <= 14) {
    return VIMBO21_TEXT_N("Game",
                          "Игра по %n минут на уровень в таблицу результатов не заносится.");
  }
  if (units == 1) {
    return VIMBO21_TEXT_N("Game",
                          "Игра по %n минуте на уровень в таблицу результатов не заносится.");
  }
  if (units >= 2 && units <= 4) {
    return VIMBO21_TEXT_N("Game",
                          "Игра по %n минуты на уровень в таблицу результатов не заносится.");
  }
  return VIMBO21_TEXT_N("Game", "Игра по %n минут на уровень в таблицу результатов не заносится.");
}

}  // namespace

std::string Game::FormatTime(int seconds) {
  if (seconds < 0) seconds = 0;
  return MinutesAndSeconds(seconds / 60 % 60, seconds % 60);
}

Game::Game(BoardView& view, RandomSource& random, const std::string& folder,
           storage::FileSystem& fs)
    : view_(view),
      random_(random),
      results_(folder, std::string(storage::kResultsKey), fs),
      saved_game_(folder, std::string(storage::kSaveKey), fs) {
  random_.Reseed();
  int bias = 0;
  while (bias == 0) bias = random_.Uniform(500);
  state_.score_bias = bias;
}

void Game::AddScore(std::int64_t points) {
  state_.held_score = WrapAdd(state_.held_score, points);
  if (state_.level >= 1 && state_.level <= storage::kLevelCount) {
    record_.level_points[state_.level] += points;
  }
}

void Game::ShowTotal() { view_.SetText(board::kScore, std::to_string(state_.Total())); }

void Game::SetAnimationSpeed(int speed) {
  switch (speed) {
    case 1:
      state_.animation_delay = 0;
      break;
    case 2:
      state_.animation_delay = 200;
      break;
    case 3:
      state_.animation_delay = 500;
      break;
    default:
      break;
  }
}

void Game::SetLevelTime(int seconds) {
  if (seconds >= 0 && seconds % 60 == 0) next_level_time_ = seconds;
}

void Game::SetLevel(int level) {
  // Copies of each kind but the joker, and the deck's size plus one.
  struct LevelDeck {
    std::uint8_t copies_per_kind;
    std::uint8_t deck_limit;
  };
  static constexpr LevelDeck kDecks[] = {{2, 33}, {3, 46}, {4, 59}, {4, 59}};
  if (level >= 1 && level <= 4) {
    state_.copies_per_kind = kDecks[level - 1].copies_per_kind;
    state_.deck_limit = kDecks[level - 1].deck_limit;
    if (level == 4) state_.super_hard = true;
  }
  // The caption follows the deck, not the level number.
  switch (state_.copies_per_kind) {
    case 2:
      view_.SetCaption(Translate(kEasyCaption));
      break;
    case 3:
      view_.SetCaption(Translate(kMediumCaption));
      break;
    case 4:
      view_.SetCaption(Translate(state_.super_hard ? kSuperHardCaption : kHardCaption));
      break;
    default:
      break;
  }
}

void Game::DealNextCard() {
  if (state_.dealt_count == state_.deck_limit) {
    EndOfDeck();
    return;
  }
  view_.SetText(board::kCardsLeft, std::to_string(state_.deck_limit - state_.dealt_count));
  random_.Reseed();
  // The limits add up to DeckLimit - 1, so a kind is left whenever DealtCount < DeckLimit.
  int kind = 0;
  for (;;) {
    kind = random_.Uniform(16);
    if (kind < board::kFirstCardKind) continue;
    const int limit = kind == board::kJokerKind ? kJokerCopies : state_.copies_per_kind;
    if (state_.dealt_of_kind[kind] == limit) continue;
    break;
  }
  ++state_.dealt_of_kind[kind];
  ++state_.dealt_count;
  state_.current_kind = kind;
  view_.ShowBankPicture(board::kCurrentCard, board::CardPicture(kind));
  view_.SetCurrentCard(kind);
}

void Game::PlaceCard(int c) {
  if (c < 1 || c > board::kColumns) return;
  if (state_.clock_armed) {
    view_.StartClock();
    state_.clock_armed = false;
  }
  if (!view_.ClockRunning()) return;
  if (state_.column_locked[c]) return;

  view_.CopyPicture(board::kCurrentCard, board::ColumnCardName(c, state_.cards_in_column[c] + 1));
  view_.Repaint();
  AddScore(50);
  ++record_.cards;

  const int kind = state_.current_kind;
  auto& total = state_.column_total[c];
  if (kind == board::kAceKind) {
    ++state_.cards_in_column[c];
    if (total + 11 <= 21) {
      total = static_cast<std::uint8_t>(total + 11);
      ++state_.ace_elevens[c];
    } else {
      total = static_cast<std::uint8_t>(total + 1);
    }
  } else if (kind == board::kJokerKind) {
    total = 21;
    ++record_.jokers;
  } else if (kind >= board::kFirstCardKind) {
    total = static_cast<std::uint8_t>(total + state_.card_kinds[kind].value);
    ++state_.cards_in_column[c];
  }
  if (total > 21 && state_.ace_elevens[c] > 0) {
    total = static_cast<std::uint8_t>(total - 10);
    --state_.ace_elevens[c];
  }
  ShowTotal();

  const std::string mark = board::ColumnMarkName(c);
  if (total <= 21) {
    view_.ShowBankPicture(mark, board::MarkPicture(total));
    view_.SetColumnState(c, {total, state_.cards_in_column[c], state_.ace_elevens[c], false});
    view_.Repaint();
  } else {
    total = 0;
    state_.column_locked[c] = true;
    ++state_.locked_columns;
    ++record_.columns_locked;
    view_.ShowBankPicture(mark, board::kLockedMarkPicture);
    view_.SetColumnState(c, {0, state_.cards_in_column[c], 0, true});
    view_.Repaint();
    for (int row = 1; row <= state_.cards_in_column[c]; ++row) {
      view_.ShowBankPicture(board::ColumnCardName(c, row), board::kLockPicture);
    }
    if (state_.locked_columns == 4) {
      GameOver(kAllLockedText, storage::Ending::kAllLocked);
      return;
    }
  }

  // Five cards without a bust, or exactly 21: the column is emptied for its bonus. After the
  // first case the total is 0, so one placement never empties a column twice.
  if ((state_.cards_in_column[c] == 5 && total != 0) || total == 21) {
    ++(total == 21 ? record_.columns_by_21 : record_.columns_by_five);
    ClearColumn(c);
    ShowTotal();
    view_.ShowBankPicture(mark, board::kEmptyMarkPicture);
    view_.SetColumnState(c, {});
    view_.Repaint();
  }
  DealNextCard();
}

void Game::ClearColumn(int c) {
  if (state_.animation_delay != 0) {
    // The wait does not count against the player's time.
    view_.StopClock();
    view_.Wait(state_.animation_delay);
    view_.StartClock();
  }
  AddScore(100 * c);
  for (int row = 1; row <= board::kCardsPerColumn; ++row)
    view_.ClearPicture(board::ColumnCardName(c, row));
  state_.column_total[c] = 0;
  state_.cards_in_column[c] = 0;
  state_.ace_elevens[c] = 0;
}

void Game::ClockTick() {
  if (state_.level_time == storage::kNoTimeLimit) {
    // No limit: the clock shows the time played, and the bar stays full.
    ++state_.seconds_played;
    view_.SetText(board::kTimeLeft,
                  MinutesAndSeconds(state_.seconds_played / 60, state_.seconds_played % 60));
    view_.SetTimeBarProgress(storage::kStandardLevelTime);
    if (state_.game_active) ++record_.level_seconds_played[state_.level];
    return;
  }
  // The bar shows the seconds gone before this tick: it stays one behind the time shown. Its
  // scale is storage::kStandardLevelTime whatever the level's time.
  view_.SetText(board::kTimeLeft, FormatTime(state_.seconds_left - 1));
  view_.SetTimeBarProgress((state_.level_time - state_.seconds_left) * storage::kStandardLevelTime /
                           state_.level_time);
  --state_.seconds_left;
  if (state_.game_active) ++record_.level_seconds_played[state_.level];
  if (state_.seconds_left < 1) GameOver(kTimeUpText, storage::Ending::kTimeUp);
}

void Game::ResetBoard(bool full) {
  state_.card_kinds = MakeCardKinds();
  state_.dealt_of_kind.fill(0);
  // A new game takes the time of a level chosen last; a game keeps its own to its end.
  if (full) state_.level_time = next_level_time_;
  state_.seconds_left = state_.level_time;
  state_.seconds_played = 0;
  view_.SetText(board::kTimeLeft, FormatTime(state_.seconds_left));
  view_.SetTimeBarProgress(state_.level_time == storage::kNoTimeLimit ? storage::kStandardLevelTime
                                                                      : 0);
  state_.column_total.fill(0);
  state_.ace_elevens.fill(0);
  state_.cards_in_column.fill(0);
  state_.column_locked.fill(false);
  state_.clock_armed = state_.game_active;
  if (full) {
    state_.level = 1;
    SetLevel(1);
    state_.held_score = WrapAdd(0, -static_cast<std::int64_t>(state_.score_bias));
    state_.super_hard = false;
  }
  state_.locked_columns = 0;
  for (int c = 1; c <= board::kColumns; ++c) {
    view_.ShowBankPicture(board::ColumnMarkName(c), board::kEmptyMarkPicture);
    view_.SetColumnState(c, {});
  }
  for (int c = 1; c <= board::kColumns; ++c) {
    for (int row = 1; row <= board::kCardsPerColumn; ++row)
      view_.ClearPicture(board::ColumnCardName(c, row));
  }
  view_.ClearPicture(board::kCurrentCard);
  view_.SetCurrentCard(0);
  ShowTotal();
}

void Game::FinishGame(const char* message) {
  view_.StopClock();
  view_.SetText(board::kCardsLeft, "0");
  view_.SetText(board::kTimeLeft, "0:00");
  view_.SetTimeBarProgress(0);
  for (int c = 1; c <= board::kColumns; ++c) AddScore(200 * state_.cards_in_column[c]);
  ShowTotal();
  if (message == nullptr || *message == '\0') return;
  // A game's end, where its result would be offered: one not played at the usual time is not,
  // and the box says so.
  ShowResultBox(message,
                state_.level_time == storage::kStandardLevelTime
                    ? std::string()
                    : Translate(NotRecordedText(state_.level_time), state_.level_time / 60));
}

std::string Game::Translate(const char* text, int count) const {
  return view_.Translate(kTextContext, text, count);
}

void Game::ShowResultBox(const char* message, std::string_view last_line) {
  std::string text = Translate(message) + "\r\n" +
                     board::WithArguments(Translate(kTotalText), {std::to_string(state_.Total())});
  if (!last_line.empty()) text += "\r\n" + std::string(last_line);
  view_.ShowInfo(text);
}

void Game::GameOver(const char* message, storage::Ending ending) {
  FinishGame(message);
  ReportGame(ending);
  RecordResult();
  state_.game_active = false;
  ResetBoard(true);
}

void Game::EndOfDeck() {
  view_.ClearPicture(board::kCurrentCard);
  view_.SetCurrentCard(0);
  view_.SetText(board::kCardsLeft, "0");
  if (state_.super_hard) {
    GameOver(kAllLevelsText, storage::Ending::kAllLevels);
    return;
  }
  // The box says the game is saved, so the save is on disk before it shows; a write that fails
  // ends the sequence here, and its error box is all the player sees.
  FinishGame("");
  saved_game_.Write(state_.Total(), state_.level + 1);
  ShowResultBox(kNextLevelText);
  ++state_.level;
  if (state_.level == 4) state_.super_hard = true;
  SetLevel(state_.level);
  BeginLevel(false);
}

void Game::BeginLevel(bool full_reset) {
  state_.game_active = true;
  ResetBoard(full_reset);
  state_.dealt_count = 1;
  DealNextCard();
}

void Game::StartNewGame() {
  // The abandoned game's leftover bonus is discarded by the full reset.
  if (state_.game_active) FinishGame("");
  StartRecord(1, next_level_time_);
  BeginLevel(true);
}

void Game::EndGame() {
  if (state_.game_active) GameOver(kCancelledText, storage::Ending::kCancelled);
}

void Game::StartRecord(int first_level, int level_time) {
  record_ = {};
  record_.level_time = level_time;
  record_.first_level = first_level;
  reported_ = false;
}

void Game::ReportGame(storage::Ending ending) {
  // A game whose end stopped at a file error ends again later: it is still one game.
  if (reported_) return;
  reported_ = true;
  record_.ending = ending;
  record_.last_level = state_.level;
  record_.total = state_.Total();
  if (log_ != nullptr) log_->GameEnded(record_);
}

void Game::RecordResult() {
  if (state_.level_time != storage::kStandardLevelTime) return;
  const std::int32_t total = state_.Total();
  if (total == 0) return;
  if (total < 15000 && !view_.RecordsBelow15000()) return;
  std::optional<std::string> name = view_.AskName();
  if (!name) return;
  if (name->empty()) *name = "Unknown";
  results_.Append(*name, total);
}

void Game::LoadSavedGame() {
  if (view_.ClockRunning()) return;
  // The file is read and checked whole before anything changes.
  const std::optional<storage::SavedGame> saved = saved_game_.Read();
  if (!saved) {
    view_.ShowError(Translate(kNoSavedGameText));
    return;
  }
  saved_game_.Remove();
  // The game the loaded one replaces ends here: what it played (a level passed, say) counts.
  if (state_.game_active && record_.cards > 0) ReportGame(storage::Ending::kCancelled);
  StartRecord(saved->level, storage::kStandardLevelTime);
  state_.held_score = WrapAdd(saved->total, -static_cast<std::int64_t>(state_.score_bias));
  state_.level = static_cast<std::uint8_t>(saved->level);
  if (state_.level == 4) state_.super_hard = true;
  state_.level_time = storage::kStandardLevelTime;
  SetLevel(state_.level);
  BeginLevel(false);
}

}  // namespace engine
