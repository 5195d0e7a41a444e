// Placement and column scoring, through the recording view.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/game_fixture.h"

namespace engine::testing {
namespace {

using board::kAceKind;
using board::kJackKind;
using board::kJokerKind;
using board::kKingKind;
using board::kQueenKind;

// Plays scripted cards through a real game and checks the result twice, in the game's state and in
// what the recording view shows. The table-driven test fills one column card by card and looks at
// how it ends up. The flow tests follow what happens around a placement: the wait at a completed
// column, refused commands, the clock and the end of the game. Cards are scripted before a game
// starts, because starting one already deals the first. In the expected scores a placement is
// worth 50 and a completed column a further 100 times its number.
struct PlacementCase {
  const char* name;
  std::vector<int> kinds;  // dealt in this order; the first goes into the column first
  int column;
  // A completed and a locked column both read 0 for total and aces; the card count tells them
  // apart, 0 once completed but kept when locked.
  int total, cards, aces;
  bool locked;
  int score;         // total score after the placements
  const char* mark;  // what sm<column> shows
};

class PlacementTest : public GameTest, public ::testing::WithParamInterface<PlacementCase> {};
using PlacementFlowTest = GameTest;

TEST_P(PlacementTest, ColumnAfterPlacements) {
  const PlacementCase& p = GetParam();
  for (int kind : p.kinds) Deal({kind});
  Deal({2});  // the card waiting after the last placement
  game.StartNewGame();
  // A completed column can stop the move at a wait that refuses further placements, so each step
  // has to see the wait through before the next one.
  for (std::size_t n = 0; n < p.kinds.size(); ++n) PlaceAndWait(p.column);

  const int c = p.column;
  EXPECT_EQ(state().column_total[c], p.total);
  EXPECT_EQ(state().cards_in_column[c], p.cards);
  EXPECT_EQ(state().ace_elevens[c], p.aces);
  EXPECT_EQ(state().column_locked[c], p.locked);
  EXPECT_EQ(Total(), p.score);
  EXPECT_EQ(view.Shows("score"), std::to_string(p.score));
  EXPECT_EQ(view.Shows(board::ColumnMarkName(c)), p.mark);
  // All five rows are checked, not just the filled ones, so a picture left behind by a completion
  // is caught: with cards at 0 each row must be empty.
  for (int row = 1; row <= 5; ++row) {
    std::string expected;
    // Locking replaces the picture of each placed card with number 37. After four cards and a
    // bust, rows 1 to 4 show it and row 5 stays empty.
    if (p.locked) {
      expected = row <= p.cards ? "bank 37" : "";
    } else if (row <= p.cards) {
      // Rows count from 1 and kinds from 0. The lookup stays in range because an open column never
      // holds more cards than were placed.
      expected = "bank " + std::to_string(board::CardPicture(p.kinds[row - 1]));
    }
    EXPECT_EQ(view.Shows(board::ColumnCardName(c, row)), expected) << "row " << row;
  }
}

// BustAfterAceFellBack runs 9, then 20 with the ace as 11, then 25 less 10 = 15, then 22: no ace
// is left to lower, so the column locks, with 4 × 50 = 200 scored. FifthCardMakes21OneBonus meets
// both completion rules but is paid once, 5 × 50 + 300 = 550. An open column's mark is picture 14
// plus its total (11 gives 25); an emptied one shows 15 and a locked one 36. Case names become
// test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlacementTest,
    ::testing::Values(
        PlacementCase{"AceOnEmptyIsEleven", {kAceKind}, 1, 11, 1, 1, false, 50, "bank 25"},
        PlacementCase{"SecondAceIsOne", {kAceKind, kAceKind}, 1, 12, 2, 1, false, 100, "bank 26"},
        PlacementCase{"TenAndAceMake21", {10, kAceKind}, 1, 0, 0, 0, false, 200, "bank 15"},
        PlacementCase{"AceFallsBackToOne", {9, kAceKind, 5}, 2, 15, 3, 0, false, 150, "bank 29"},
        PlacementCase{
            "BustAfterAceFellBack", {9, kAceKind, 5, 7}, 2, 0, 4, 0, true, 200, "bank 36"},
        PlacementCase{
            "AceAsOneWhenElevenBusts", {10, 5, kAceKind}, 1, 16, 3, 0, false, 150, "bank 30"},
        PlacementCase{
            "FaceCardsCountTen", {kJackKind, kQueenKind}, 4, 20, 2, 0, false, 100, "bank 34"},
        PlacementCase{
            "ThirdFaceCardBusts", {kKingKind, kJackKind, 2}, 3, 0, 3, 0, true, 150, "bank 36"},
        PlacementCase{"JokerOnEmptyColumn1", {kJokerKind}, 1, 0, 0, 0, false, 150, "bank 15"},
        PlacementCase{"JokerOnEmptyColumn2", {kJokerKind}, 2, 0, 0, 0, false, 250, "bank 15"},
        PlacementCase{"JokerOnEmptyColumn3", {kJokerKind}, 3, 0, 0, 0, false, 350, "bank 15"},
        PlacementCase{"JokerOnEmptyColumn4", {kJokerKind}, 4, 0, 0, 0, false, 450, "bank 15"},
        PlacementCase{"JokerOnPartColumn", {5, 6, kJokerKind}, 2, 0, 0, 0, false, 350, "bank 15"},
        PlacementCase{"FiveCardsUnder21", {2, 3, 4, 5, 6}, 1, 0, 0, 0, false, 350, "bank 15"},
        PlacementCase{"FifthCardBusts", {2, 3, 4, 5, 10}, 1, 0, 5, 0, true, 250, "bank 36"},
        PlacementCase{
            "FifthCardMakes21OneBonus", {2, 3, 4, 5, 7}, 3, 0, 0, 0, false, 550, "bank 15"},
        PlacementCase{"FourCardsWait", {2, 3, 4, 5}, 1, 14, 4, 0, false, 200, "bank 28"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementFlowTest, CompletedColumnStaysInViewDuringTheWait) {
  StartWith({10, kAceKind, 2});
  game.PlaceCard(1);
  const Outcome placed = game.PlaceCard(1);

  // The move stops at the completed column, its cards and the mark of 21 in view, the clock
  // standing still and every command but the wait's end refused.
  EXPECT_EQ(placed.wait_ms, 200);
  EXPECT_EQ(placed.placement.outcome, ColumnOutcome::kMade21);
  EXPECT_EQ(placed.dealt, 0);
  EXPECT_EQ(view.Shows("column1_card1"), "bank 9");
  EXPECT_EQ(view.Shows("column1_card2"), "bank 13");
  EXPECT_EQ(view.Shows("column1_mark"), "bank 35");
  EXPECT_FALSE(game.clock_running());
  EXPECT_TRUE(game.waiting());
  // Holds the two placements, 100 points, without the bonus: column 1's 100 is added only when the
  // wait ends.
  const int total = Total();
  // The braced list makes all five calls, left to right, before the loop checks the first result,
  // so each is tried while the wait is still open.
  for (const Outcome& refused : {game.PlaceCard(2), game.ClockTick(), game.StartNewGame(),
                                 game.EndGame(), game.LoadSavedGame()}) {
    EXPECT_NE(refused.refusal, Refusal::kNone);
  }
  EXPECT_EQ(Total(), total);
  EXPECT_EQ(view.Shows("column2_card1"), "");

  // Its end is the whole move: the column emptied for its bonus, the next card dealt.
  const Outcome finished = game.FinishWait();
  EXPECT_EQ(finished.column, 1);
  EXPECT_EQ(finished.wait_ms, 0);
  EXPECT_EQ(finished.placement.outcome, ColumnOutcome::kMade21);
  EXPECT_EQ(finished.total, total + 100);
  // The kind of the card that came up, here the scripted 2; the stopped move above reported 0.
  EXPECT_EQ(finished.dealt, 2);
  EXPECT_EQ(view.Shows("column1_card1"), "");
  EXPECT_EQ(view.Shows("column1_mark"), "bank 15");
  EXPECT_TRUE(game.clock_running());
  EXPECT_FALSE(game.waiting());
  EXPECT_EQ(game.FinishWait().column, 0) << "a wait ends once";
}

TEST_F(PlacementFlowTest, AnimationSpeedSetsTheWait) {
  const struct {
    int speed;
    int wait_ms;
  } cases[] = {{1, 0}, {2, 200}, {3, 500}};
  for (const auto& c : cases) {
    game.SetAnimationSpeed(c.speed);
    StartWith({kJokerKind, 2});
    const Outcome placed = game.PlaceCard(1);  // starts the clock, then the joker completes
    EXPECT_EQ(placed.wait_ms, c.wait_ms) << "speed " << c.speed;
    // Without a wait the column is emptied at once and the clock goes on.
    EXPECT_EQ(game.clock_running(), c.wait_ms == 0) << "speed " << c.speed;
    // Without this the open wait would refuse the next round's new game, and the column would
    // still hold its completed state.
    if (c.wait_ms > 0) game.FinishWait();
    EXPECT_EQ(state().cards_in_column[1], 0);
    EXPECT_TRUE(game.clock_running());
  }
}

TEST_F(PlacementFlowTest, ClicksThatChangeNothing) {
  // Before any game.
  game.PlaceCard(1);
  EXPECT_EQ(state().held_score, 0);
  EXPECT_EQ(view.Shows("column1_card1"), "");
  EXPECT_FALSE(game.clock_running());

  // On a locked column: the card stays, the score stays.
  StartWith({10, kJackKind, kQueenKind, 5});
  // 10 + 10 + 10 = 30 with no ace to lower locks column 1 and leaves the 5 as the waiting card.
  Place({1, 1, 1});
  ASSERT_TRUE(state().column_locked[1]);
  const int score = Total();
  const std::string waiting = view.Shows("currentCard");
  game.PlaceCard(1);
  EXPECT_EQ(Total(), score);
  EXPECT_EQ(view.Shows("currentCard"), waiting);
  EXPECT_EQ(view.Shows("column1_card4"), "");
  EXPECT_EQ(state().dealt_count, 5);
}

TEST_F(PlacementFlowTest, FirstPlacementStartsTheClockAndShowsTheCard) {
  StartWith({7, 3});
  EXPECT_FALSE(game.clock_running());
  EXPECT_EQ(view.Shows("currentCard"), "bank 6");
  EXPECT_EQ(state().current_kind, 7);
  game.PlaceCard(3);
  EXPECT_TRUE(game.clock_running());
  // The first placement uses up the armed state: the clock is either armed or running, not both.
  EXPECT_FALSE(state().clock_armed);
  EXPECT_EQ(view.Shows("column3_card1"), "bank 6");
  EXPECT_EQ(view.Shows("column3_mark"), "bank 21");
  EXPECT_EQ(view.Shows("currentCard"), "bank 2");
  EXPECT_EQ(state().current_kind, 3);
}

TEST_F(PlacementFlowTest, FourthLockedColumnEndsTheGameAtOnce) {
  // Three cards of ten points lock a column; the deck holds two of each face, so mix them.
  StartWith(
      {10, kJackKind, kQueenKind, kKingKind, 10, kJackKind, kQueenKind, kKingKind, 9, 9, 8, 8, 2});
  // Columns 1 and 2 lock at 30 and column 3 at 29 (queen, king, 9). Column 4 is left open at 9 + 8
  // = 17, one card short of its lock.
  Place({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4});
  ASSERT_EQ(state().locked_columns, 3);
  // The reseed count stands in for cards dealt. The scripted 2 is still there to be drawn, so an
  // unchanged count means that no deal was tried.
  const int reseeds_before = random.reseeds;
  game.PlaceCard(4);  // 9 + 8 + 8: the fourth lock

  EXPECT_EQ(random.reseeds, reseeds_before) << "no card may be dealt after the fourth lock";
  // 12 cards placed (600) and 12 left on the board (2400).
  ASSERT_EQ(view.boxes.size(), 1u);
  EXPECT_EQ(view.boxes[0],
            "info: Игра закончена. Все столбцы заблокированны.\r\nВам удалось набрать 3000 очков!");
  // The view reads the shown score at the moment the name is asked, so 3000 proves that the
  // leftover bonus was on the board by then and that the reset to 0 checked below came later.
  EXPECT_EQ(view.names_asked, std::vector<int>{3000});
  EXPECT_EQ(game.results().ReadAll(), (std::vector<storage::ResultsFile::Row>{{"Анна", "3000"}}));
  EXPECT_FALSE(state().game_active);
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(view.Shows("currentCard"), "");
  EXPECT_EQ(view.Shows("cardsLeft"), "0");
}

}  // namespace
}  // namespace engine::testing
