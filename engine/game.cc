// The rules: dealing, placement and scoring, the clock, the endings and the levels.
#include "engine/game.h"

#include <algorithm>

#include "storage/keys.h"

namespace engine {

namespace {

// The game's own texts, kept letter for letter as players know them, slips included:
// "заблокированны", "следущий", and "Vimbo21." without its space in the last level's caption.
// The window shows each in the player's language (BoardView::Translate).
constexpr char kTextContext[] = "Game";
constexpr const char* kEasyCaption =
    //: The window's caption during a level. A screen reader says the part after the last ": " as
    //: the level's name and deck, so keep that ": " before them.
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Простой (32 карты)");
constexpr const char* kMediumCaption =
    //: A level's caption: keep the ": " before the level's name.
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Средний (45 карт)");
constexpr const char* kHardCaption =
    //: A level's caption: keep the ": " before the level's name.
    VIMBO21_TEXT("Game", "Vimbo 21. Уровень сложности: Сложный (58 карт)");
constexpr const char* kSuperHardCaption =
    //: A level's caption: keep the ": " before the level's name.
    VIMBO21_TEXT("Game", "Vimbo21. Уровень сложности: Сверхсложный (58 карт)");
constexpr const char* kAllLockedText =
    VIMBO21_TEXT("Game", "Игра закончена. Все столбцы заблокированны.");
constexpr const char* kTimeUpText = VIMBO21_TEXT("Game", "Время игры вышло.");
//: The first line of the box after «Закончить» ("End Game"): the player ended the game, and
//: its score is tallied and may be recorded, as the lines after it say.
constexpr const char* kCancelledText = VIMBO21_TEXT("Game", "Игра отменена.");
constexpr const char* kAllLevelsText =
    //: The fourth level's deck has run out: the player has won the whole game.
    VIMBO21_TEXT("Game", "Карты кончились!\r\nВы прошли все уровни сложности!");
//: A level's deck has run out: the level is won, the game saved, and the next level begins.
constexpr const char* kNextLevelText = VIMBO21_TEXT(
    "Game",
    "Карты кончились!\r\nИгра автоматически сохранена.\r\nВы переходите на следущий уровень!");
constexpr const char* kNoSavedGameText = VIMBO21_TEXT("Game", "Нет сохраненной игры.");
//: The line after how a game ended: %1 is its total score.
constexpr const char* kTotalText = VIMBO21_TEXT("Game", "Вам удалось набрать %1 очков!");

// The line a closing box adds for a game not played at the standard level time, marked for
// translation, with "%n" for its minutes; the Russian form of the word is chosen by the count.
const char* NotEnteredText(int level_time) {
  if (level_time == storage::kNoTimeLimit) {
    return VIMBO21_TEXT("Game", "Игра без ограничения времени в таблицу результатов не заносится.");
  }
  switch (board::RussianFormOf(level_time / 60)) {
    case board::RussianForm::kOne:
      return VIMBO21_TEXT_N("Game",
                            "Игра по %n минуте на уровень в таблицу результатов не заносится.");
    case board::RussianForm::kFew:
      return VIMBO21_TEXT_N("Game",
                            "Игра по %n минуты на уровень в таблицу результатов не заносится.");
    case board::RussianForm::kMany:
      break;
  }
  return VIMBO21_TEXT_N("Game", "Игра по %n минут на уровень в таблицу результатов не заносится.");
}

constexpr const char* kDemonstratedText =
    VIMBO21_TEXT("Game",
                 "В игре ходила демонстрация: она не заносится ни в таблицу результатов, "
                 "ни в статистику.");

// The line a closing box adds for a game with hints, "%n" for their number.
const char* HintsText(std::int64_t hints) {
  switch (board::RussianFormOf(static_cast<int>(hints))) {
    case board::RussianForm::kOne:
      return VIMBO21_TEXT_N("Game", "Игра с %n подсказкой в таблицу результатов не заносится.");
    case board::RussianForm::kFew:
    case board::RussianForm::kMany:
      break;
  }
  return VIMBO21_TEXT_N("Game", "Игра с %n подсказками в таблицу результатов не заносится.");
}

}  // namespace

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

void Game::AddPoints(std::int64_t points) {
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

void Game::SetLevelTime(int level_time) {
  if (level_time >= 0 && level_time % 60 == 0) next_level_time_ = level_time;
}

void Game::BeginOutcome() { outcome_ = {}; }

Outcome Game::EndOutcome() {
  outcome_.total = state_.Total();
  outcome_.level = state_.level;
  return outcome_;
}

Outcome Game::Refused(Refusal refusal) {
  outcome_.refusal = refusal;
  return EndOutcome();
}

void Game::SetLevel(int level) {
  if (level >= 1 && level <= kLevels) {
    const LevelDeck deck = DeckOfLevel(level);
    state_.copies_per_kind = static_cast<std::uint8_t>(deck.copies_per_kind);
    state_.deck_limit = static_cast<std::uint8_t>(deck.size + 1);
    if (level == kLevels) state_.super_hard = true;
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
    if (state_.dealt_of_kind[kind] == CopiesOf(kind, state_.copies_per_kind)) continue;
    break;
  }
  ++state_.dealt_of_kind[kind];
  ++state_.dealt_count;
  state_.current_kind = kind;
  view_.ShowBankPicture(board::kCurrentCard, board::CardPicture(kind));
  view_.SetCurrentCard(kind);
  outcome_.dealt = kind;
}

Standing Game::standing() const {
  Standing standing;
  standing.active = state_.game_active;
  if (!standing.active) return standing;
  standing.level = state_.level;
  standing.current_kind = state_.current_kind;
  standing.total = state_.Total();
  // As the board shows it: the current card counts among them.
  standing.cards_left = state_.deck_limit - state_.dealt_count + 1;
  standing.level_time = state_.level_time;
  standing.clock_seconds =
      state_.level_time == storage::kNoTimeLimit ? state_.seconds_played : state_.seconds_left;
  standing.locked = state_.column_locked;
  return standing;
}

Outcome Game::PlaceCard(int c) { return PlaceCard(c, Hand::kPlayer); }

void Game::CountHint() {
  if (state_.game_active && state_.current_kind != 0) ++record_.hints;
}

Outcome Game::PlaceCard(int c, Hand hand) {
  BeginOutcome();
  if (waiting()) return Refused(Refusal::kWaiting);
  if (!state_.game_active) return Refused(Refusal::kNoGame);
  if (c < 1 || c > board::kColumns) return EndOutcome();
  if (state_.clock_armed) {
    state_.clock_running = true;
    state_.clock_armed = false;
  }
  if (!state_.clock_running) return Refused(Refusal::kClockStopped);
  if (state_.column_locked[c]) return Refused(Refusal::kColumnLocked);

  played_.push_back({PositionOf(state_), c});
  if (hand == Hand::kDemonstration) demonstrated_ = true;
  view_.CopyPicture(board::kCurrentCard, board::ColumnCardName(c, state_.cards_in_column[c] + 1));
  view_.Repaint();
  AddPoints(kPointsPerCard);
  ++record_.cards;

  const int kind = state_.current_kind;
  const Placement placement = Place(state_.ColumnAt(c), kind, c);
  if (kind == board::kJokerKind) ++record_.jokers;
  outcome_.column = c;
  outcome_.kind = kind;
  outcome_.placement = placement;
  const Column& column = placement.filled;
  state_.cards_in_column[c] = column.cards;
  state_.ace_elevens[c] = column.aces_as_eleven;
  ShowTotal();

  const std::string mark = board::ColumnMarkName(c);
  if (placement.outcome == ColumnOutcome::kLocked) {
    state_.column_total[c] = 0;
    state_.column_locked[c] = true;
    ++state_.locked_columns;
    ++record_.columns_locked;
    view_.ShowBankPicture(mark, board::kLockedMarkPicture);
    view_.SetColumnState(c, placement.after);
    view_.Repaint();
    for (int row = 1; row <= column.cards; ++row) {
      view_.ShowBankPicture(board::ColumnCardName(c, row), board::kLockPicture);
    }
    if (state_.locked_columns == board::kColumns) {
      GameOver(kAllLockedText, storage::Ending::kAllLocked);
      return EndOutcome();
    }
    DealNextCard();
    return EndOutcome();
  }

  state_.column_total[c] = column.total;
  view_.ShowBankPicture(mark, board::MarkPicture(column.total));
  view_.SetColumnState(c, column);
  view_.Repaint();
  if (!placement.completed()) {
    DealNextCard();
    return EndOutcome();
  }
  ++(placement.outcome == ColumnOutcome::kMade21 ? record_.columns_by_21 : record_.columns_by_five);
  if (state_.animation_delay != 0) {
    // The completed column stays in view with its mark; the wait does not count against the
    // player's time.
    state_.waiting_column = c;
    state_.clock_running = false;
    outcome_.wait_ms = state_.animation_delay;
    waiting_outcome_ = outcome_;
    return EndOutcome();
  }
  CompleteColumn(c);
  return EndOutcome();
}

Outcome Game::FinishWait() {
  BeginOutcome();
  if (!waiting()) return EndOutcome();
  const int c = state_.waiting_column;
  state_.waiting_column = 0;
  outcome_ = waiting_outcome_;
  outcome_.wait_ms = 0;
  state_.clock_running = true;
  CompleteColumn(c);
  return EndOutcome();
}

void Game::CompleteColumn(int c) {
  AddPoints(ColumnBonus(c));
  for (int row = 1; row <= board::kCardsPerColumn; ++row)
    view_.ClearPicture(board::ColumnCardName(c, row));
  state_.column_total[c] = 0;
  state_.cards_in_column[c] = 0;
  state_.ace_elevens[c] = 0;
  ShowTotal();
  view_.ShowBankPicture(board::ColumnMarkName(c), board::kEmptyMarkPicture);
  view_.SetColumnState(c, {});
  view_.Repaint();
  DealNextCard();
}

Outcome Game::ClockTick() {
  BeginOutcome();
  if (!state_.clock_running) {
    return Refused(state_.game_active ? Refusal::kClockStopped : Refusal::kNoGame);
  }
  outcome_.ticked = true;
  outcome_.level_time = state_.level_time;
  if (state_.level_time == storage::kNoTimeLimit) {
    // No limit: the clock shows the time played, and the bar stays full.
    ++state_.seconds_played;
    outcome_.clock_seconds = state_.seconds_played;
    view_.ShowClock(state_.seconds_played, state_.level_time);
    view_.SetTimeBarProgress(storage::kStandardLevelTime);
    if (state_.game_active) ++record_.level_seconds_played[state_.level];
    return EndOutcome();
  }
  // The bar shows the seconds gone before this tick: it stays one behind the time shown. Its
  // scale is the standard level time whatever the level's.
  outcome_.clock_seconds = std::max(0, state_.seconds_left - 1);
  view_.ShowClock(state_.seconds_left - 1, state_.level_time);
  view_.SetTimeBarProgress((state_.level_time - state_.seconds_left) * storage::kStandardLevelTime /
                           state_.level_time);
  --state_.seconds_left;
  if (state_.game_active) ++record_.level_seconds_played[state_.level];
  if (state_.seconds_left < 1) GameOver(kTimeUpText, storage::Ending::kTimeUp);
  return EndOutcome();
}

void Game::ResetBoard(bool full) {
  state_.card_kinds = MakeCardKinds();
  state_.dealt_of_kind.fill(0);
  // A new game takes the level time chosen last; a game keeps its own to its end.
  if (full) state_.level_time = next_level_time_;
  state_.seconds_left = state_.level_time;
  state_.seconds_played = 0;
  view_.ShowClock(state_.seconds_left, state_.level_time);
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
  outcome_.dealt = 0;
  outcome_.new_board = true;
  ShowTotal();
}

void Game::FinishGame(const char* message) {
  state_.clock_running = false;
  view_.SetText(board::kCardsLeft, "0");
  view_.ShowClock(0, state_.level_time);
  view_.SetTimeBarProgress(0);
  const std::int32_t bonus = LeftoverBonus(state_.cards_in_column);
  AddPoints(bonus);
  outcome_.leftover_bonus = WrapAdd(outcome_.leftover_bonus, bonus);
  ShowTotal();
  if (message == nullptr || *message == '\0') return;
  // A game's end, where its result would be offered: one not played at the standard level time,
  // with hints or by the demonstration is not, and the box says so.
  std::string lines;
  auto add_line = [&lines](const std::string& line) {
    lines += (lines.empty() ? "" : "\r\n") + line;
  };
  if (state_.level_time != storage::kStandardLevelTime) {
    // The text without a time limit has no count: looked up with one, no translation would match.
    const int minutes = state_.level_time == storage::kNoTimeLimit ? -1 : state_.level_time / 60;
    add_line(Translate(NotEnteredText(state_.level_time), minutes));
  }
  if (demonstrated_) {
    add_line(Translate(kDemonstratedText));
  } else if (record_.hints > 0) {
    add_line(Translate(HintsText(record_.hints), static_cast<int>(record_.hints)));
  }
  ShowResultBox(message, lines);
}

std::string Game::Translate(const char* text, int count) const {
  return view_.Translate(kTextContext, text, count);
}

void Game::ShowResultBox(const char* message, std::string_view last_line) {
  std::string text = Translate(message) + "\r\n" +
                     board::WithArguments(Translate(kTotalText), {std::to_string(state_.Total())});
  if (!last_line.empty()) text += "\r\n" + std::string(last_line);
  view_.BeforeBox(outcome_);
  outcome_.box_shown = true;
  view_.ShowInfo(text);
}

void Game::GameOver(const char* message, storage::Ending ending) {
  outcome_.game_over = ending;
  FinishGame(message);
  ReportGame(ending);
  EnterResult();
  state_.game_active = false;
  ResetBoard(true);
}

void Game::EndOfDeck() {
  view_.ClearPicture(board::kCurrentCard);
  view_.SetCurrentCard(0);
  outcome_.dealt = 0;
  view_.SetText(board::kCardsLeft, "0");
  if (state_.super_hard) {
    GameOver(kAllLevelsText, storage::Ending::kAllLevels);
    return;
  }
  // The box says the game is saved, so the save is on disk before it shows; a write that fails
  // ends the sequence here, and its error box is all the player sees.
  FinishGame("");
  // The help had so far goes with the save, so that a loaded game is offered and counted as this
  // one would be.
  saved_game_.Write(state_.Total(), state_.level + 1, {record_.hints, demonstrated_});
  outcome_.level_finished = true;
  ShowResultBox(kNextLevelText);
  ++state_.level;
  if (state_.level == kLevels) state_.super_hard = true;
  SetLevel(state_.level);
  BeginLevel(false);
}

void Game::BeginLevel(bool full_reset) {
  state_.game_active = true;
  ResetBoard(full_reset);
  state_.dealt_count = 1;
  DealNextCard();
}

Outcome Game::StartNewGame() {
  BeginOutcome();
  if (waiting()) return Refused(Refusal::kWaiting);
  // The abandoned game's leftover bonus is discarded by the full reset.
  if (state_.game_active) FinishGame("");
  StartRecord(1, next_level_time_);
  BeginLevel(true);
  return EndOutcome();
}

Outcome Game::EndGame() {
  BeginOutcome();
  if (waiting()) return Refused(Refusal::kWaiting);
  if (!state_.game_active) return Refused(Refusal::kNoGame);
  GameOver(kCancelledText, storage::Ending::kCancelled);
  return EndOutcome();
}

void Game::StartRecord(int first_level, int level_time) {
  record_ = {};
  record_.level_time = level_time;
  record_.first_level = first_level;
  reported_ = false;
  demonstrated_ = false;
  played_.clear();
}

void Game::ReportGame(storage::Ending ending) {
  // A game whose end stopped at a file error ends again later: it is still one game.
  if (reported_) return;
  reported_ = true;
  record_.ending = ending;
  record_.last_level = state_.level;
  record_.total = state_.Total();
  if (log_ != nullptr && !demonstrated_) log_->GameEnded(record_);
}

void Game::EnterResult() {
  if (state_.level_time != storage::kStandardLevelTime) return;
  if (demonstrated_ || record_.hints > 0) return;
  const std::int32_t total = state_.Total();
  if (total == 0) return;
  if (total < 15000 && !offer_results_below_15000_) return;
  std::optional<std::string> name = view_.AskName();
  if (!name) return;
  if (name->empty()) *name = "Unknown";
  results_.Append(*name, total);
  outcome_.result_entered = true;
}

Outcome Game::LoadSavedGame() {
  BeginOutcome();
  if (waiting()) return Refused(Refusal::kWaiting);
  if (state_.clock_running) return Refused(Refusal::kClockRunning);
  // The file is read and checked whole before anything changes.
  const std::optional<storage::SavedGame> saved = saved_game_.Read();
  if (!saved) {
    outcome_.box_shown = true;
    view_.ShowError(Translate(kNoSavedGameText));
    return EndOutcome();
  }
  saved_game_.Remove();
  // The game the loaded one replaces ends here: what it played (a level passed, say) counts.
  if (state_.game_active && record_.cards > 0) ReportGame(storage::Ending::kCancelled);
  StartRecord(saved->level, storage::kStandardLevelTime);
  record_.hints = saved->help.hints;
  demonstrated_ = saved->help.demonstrated;
  state_.held_score = WrapAdd(saved->total, -static_cast<std::int64_t>(state_.score_bias));
  state_.level = static_cast<std::uint8_t>(saved->level);
  if (state_.level == kLevels) state_.super_hard = true;
  state_.level_time = storage::kStandardLevelTime;
  SetLevel(state_.level);
  BeginLevel(false);
  outcome_.loaded = true;
  return EndOutcome();
}

}  // namespace engine
