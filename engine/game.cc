// The rules: dealing, placement and scoring, the clock, the endings and the levels.
#include "engine/game.h"

#include <cmath>
#include <cstdio>

#include "storage/keys.h"

namespace engine {

namespace {

constexpr double kSecond = 1.0 / 86400.0;  // one second in days

constexpr std::string_view kAllLockedText = "Игра закончена. Все столбцы заблокированны.";
constexpr std::string_view kTimeUpText = "Время игры вышло.";
constexpr std::string_view kCancelledText = "Игра отменена.";
constexpr std::string_view kAllLevelsText = "Карты кончились!\r\nВы прошли все уровни сложности!";
constexpr std::string_view kNextLevelText =
    "Карты кончились!\r\nИгра автоматически сохранена.\r\nВы переходите на следущий уровень!";
constexpr std::string_view kNoSavedGameText = "Нет сохраненной игры.";

}  // namespace

std::string SlotName(int column, int row) {
  return "col" + std::to_string(column) + "_" + std::to_string(row);
}

std::string MarkName(int column) { return "sm" + std::to_string(column); }

std::string Game::FormatTime(double days) {
  // Rounded to the millisecond first, so that a sum of one-second steps shows whole seconds.
  long long seconds = std::llround(days * 86400000.0) / 1000;
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60 % 60, seconds % 60);
  return text;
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
  state_.ScoreBias = bias;
}

void Game::AddScore(std::int64_t points) { state_.HeldScore = WrapAdd(state_.HeldScore, points); }

void Game::ShowTotal() { view_.SetText("lbTotal", std::to_string(state_.Total())); }

void Game::SetAnimationSpeed(int speed) {
  switch (speed) {
    case 1: state_.AnimationDelay = 0; break;
    case 2: state_.AnimationDelay = 200; break;
    case 3: state_.AnimationDelay = 500; break;
    default: break;
  }
}

void Game::SetLevel(int level) {
  switch (level) {
    case 1: state_.CopiesPerKind = 2; state_.DeckLimit = 33; break;
    case 2: state_.CopiesPerKind = 3; state_.DeckLimit = 46; break;
    case 3: state_.CopiesPerKind = 4; state_.DeckLimit = 59; break;
    case 4:
      state_.CopiesPerKind = 4;
      state_.DeckLimit = 59;
      state_.SuperHard = 1;
      break;
    default: break;
  }
  // The caption follows the deck, not the level number.
  switch (state_.CopiesPerKind) {
    case 2: view_.SetCaption("Vimbo 21. Уровень сложности: Простой (32 карты)"); break;
    case 3: view_.SetCaption("Vimbo 21. Уровень сложности: Средний (45 карт)"); break;
    case 4:
      view_.SetCaption(state_.SuperHard == 1
                           ? "Vimbo21. Уровень сложности: Сверхсложный (58 карт)"
                           : "Vimbo 21. Уровень сложности: Сложный (58 карт)");
      break;
    default: break;
  }
}

void Game::DealNextCard() {
  if (state_.DealtCount == state_.DeckLimit) {
    EndOfDeck();
    return;
  }
  view_.SetText("Label7", std::to_string(state_.DeckLimit - state_.DealtCount));
  random_.Reseed();
  // The limits add up to DeckLimit - 1, so a kind is left whenever DealtCount < DeckLimit.
  int kind = 0;
  for (;;) {
    kind = random_.Uniform(16);
    if (kind < kFirstKind) continue;
    const int limit = kind == kLastKind ? kJokerCopies : state_.CopiesPerKind;
    if (state_.DealtOfKind[kind] == limit) continue;
    break;
  }
  ++state_.DealtOfKind[kind];
  ++state_.DealtCount;
  state_.CurrentCard = state_.CardKinds[kind];
  view_.ShowBankPicture("Image1", CardPicture(kind));
}

void Game::PlaceCard(int c) {
  if (c < 1 || c > 4) return;
  if (state_.ClockArmed == 1) {
    view_.StartClock();
    state_.ClockArmed = 0;
  }
  if (!view_.ClockRunning()) return;
  if (state_.ColumnLocked[c] == 1) return;

  view_.CopyPicture("Image1", SlotName(c, state_.CardsInColumn[c] + 1));
  view_.Repaint();
  AddScore(50);

  const CardKind& card = state_.CurrentCard;
  auto& total = state_.ColumnTotal[c];
  if (card.Value >= 2) {
    total = static_cast<std::uint8_t>(total + card.Value);
    ++state_.CardsInColumn[c];
  } else if (!card.Face.empty() && card.Face[0] == 'A') {
    ++state_.CardsInColumn[c];
    if (total + 11 <= 21) {
      total = static_cast<std::uint8_t>(total + 11);
      ++state_.AceElevens[c];
    } else {
      total = static_cast<std::uint8_t>(total + 1);
    }
  } else if (!card.Face.empty() && card.Face[0] == 'V') {
    total = 21;
  }
  if (total > 21 && state_.AceElevens[c] > 0) {
    total = static_cast<std::uint8_t>(total - 10);
    --state_.AceElevens[c];
  }
  ShowTotal();

  const std::string mark = MarkName(c);
  if (total <= 21) {
    view_.ShowBankPicture(mark, MarkPicture(total));
    view_.Repaint();
  } else {
    total = 0;
    state_.ColumnLocked[c] = 1;
    ++state_.LockedColumns;
    view_.ShowBankPicture(mark, kLockedMarkPicture);
    view_.Repaint();
    for (int row = 1; row <= state_.CardsInColumn[c]; ++row) {
      view_.ShowBankPicture(SlotName(c, row), kLockPicture);
    }
    if (state_.LockedColumns == 4) {
      GameOver(kAllLockedText);
      return;
    }
  }

  // Five cards without a bust, or exactly 21: the column is emptied for its bonus. After the
  // first case the total is 0, so one placement never empties a column twice.
  if ((state_.CardsInColumn[c] == 5 && total != 0) || total == 21) {
    ClearColumn(c);
    ShowTotal();
    view_.ShowBankPicture(mark, kEmptyMarkPicture);
    view_.Repaint();
  }
  DealNextCard();
}

void Game::ClearColumn(int c) {
  if (state_.AnimationDelay != 0) {
    // The pause does not count against the player's time.
    view_.StopClock();
    view_.Pause(state_.AnimationDelay);
    view_.StartClock();
  }
  AddScore(100 * c);
  for (int row = 1; row <= 5; ++row) view_.ClearPicture(SlotName(c, row));
  state_.ColumnTotal[c] = 0;
  state_.CardsInColumn[c] = 0;
  state_.AceElevens[c] = 0;
}

void Game::ClockTick() {
  state_.TimeLeft -= kSecond;
  view_.SetText("lbTime", FormatTime(state_.TimeLeft));
  view_.SetGaugeProgress(kLevelSeconds - state_.SecondsLeft);
  --state_.SecondsLeft;
  if (state_.SecondsLeft < 1) GameOver(kTimeUpText);
}

void Game::ResetBoard(bool full) {
  state_.CardKinds = MakeCardKinds();
  state_.DealtOfKind.fill(0);
  state_.TimeLeft = kLevelSeconds * kSecond;
  view_.SetText("lbTime", FormatTime(state_.TimeLeft));
  state_.SecondsLeft = kLevelSeconds;
  view_.SetGaugeProgress(0);
  state_.ColumnTotal.fill(0);
  state_.AceElevens.fill(0);
  state_.CardsInColumn.fill(0);
  state_.ColumnLocked.fill(0);
  state_.ClockArmed = state_.GameActive;
  if (full) {
    state_.Level = 1;
    SetLevel(1);
    state_.HeldScore = WrapAdd(0, -static_cast<std::int64_t>(state_.ScoreBias));
    state_.SuperHard = 0;
  }
  state_.LockedColumns = 0;
  for (int c = 1; c <= 4; ++c) view_.ShowBankPicture(MarkName(c), kEmptyMarkPicture);
  for (int c = 1; c <= 4; ++c) {
    for (int row = 1; row <= 5; ++row) view_.ClearPicture(SlotName(c, row));
  }
  view_.ClearPicture("Image1");
  ShowTotal();
}

void Game::FinishGame(std::string_view message) {
  view_.StopClock();
  view_.SetText("Label7", "0");
  view_.SetText("lbTime", "0:00");
  view_.SetGaugeProgress(0);
  for (int c = 1; c <= 4; ++c) AddScore(200 * state_.CardsInColumn[c]);
  ShowTotal();
  if (!message.empty()) {
    view_.ShowInfo(std::string(message) + "\r\nВам удалось набрать " +
                   std::to_string(state_.Total()) + " очков!");
  }
}

void Game::GameOver(std::string_view message) {
  FinishGame(message);
  RecordResult();
  state_.GameActive = 0;
  ResetBoard(true);
}

void Game::EndOfDeck() {
  view_.ClearPicture("Image1");
  view_.SetText("Label7", "0");
  if (state_.SuperHard == 1) {
    GameOver(kAllLevelsText);
    return;
  }
  FinishGame(kNextLevelText);
  saved_game_.Write(state_.Total(), state_.Level + 1);
  ++state_.Level;
  if (state_.Level == 4) state_.SuperHard = 1;
  SetLevel(state_.Level);
  BeginLevel(false);
}

void Game::BeginLevel(bool full_reset) {
  state_.GameActive = 1;
  ResetBoard(full_reset);
  state_.DealtCount = 1;
  DealNextCard();
}

void Game::StartNewGame() {
  // The abandoned game's leftover bonus is discarded by the full reset.
  if (state_.GameActive == 1) FinishGame("");
  BeginLevel(true);
}

void Game::EndGame() {
  if (state_.GameActive == 1) GameOver(kCancelledText);
}

void Game::RecordResult() {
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
    view_.ShowError(kNoSavedGameText);
    return;
  }
  saved_game_.Remove();
  state_.HeldScore = WrapAdd(saved->total, -static_cast<std::int64_t>(state_.ScoreBias));
  state_.Level = static_cast<std::uint8_t>(saved->level);
  if (state_.Level == 4) state_.SuperHard = 1;
  SetLevel(state_.Level);
  BeginLevel(false);
}

}  // namespace engine
