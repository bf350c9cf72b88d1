// Undo: every tap that changed a colour and every restart is taken back one
// by one, back to the board the puzzle was opened with; the last 200 steps
// outlive a reload; the control, Ctrl+Z and Backspace all undo; an undo that
// brings back a solution solves the puzzle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "looks/looks.h"
#include "progress/move_history.h"
#include "progress/progress_keys.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

std::vector<int> freeCubes(const driver::HeadlessGame& game) {
  std::vector<int> cubes;
  for (int n = 1; n <= kCubeCount; ++n)
    if (game.givens()[n] == 0) cubes.push_back(n);
  return cubes;
}

Klikkleur::Board shownBoard(const driver::HeadlessGame& game) {
  Klikkleur::Board board{};
  for (int n = 1; n <= kCubeCount; ++n)
    if (game.givens()[n] == 0) board[n] = game.klikkleur(n).Volgorde;
  return board;
}

const platform::Button& undoButton(const driver::HeadlessGame& game) {
  return *game.object("ZetTerugKnop").component<platform::Button>();
}

struct Undo : ::testing::Test {
  Undo() {
    game.startPuzzle(10);
    game.finishReveal();
  }
  driver::HeadlessGame game;
};

TEST(UndoFromAKeptBoard, TwoHundredTapsComeOffOneByOneBackToTheOpenedBoard) {
  driver::HeadlessGame game;
  game.store().write(keys::bord(10, 0), 3);  // kept from an earlier visit: its first free cube coloured 3
  game.startPuzzle(10);
  game.finishReveal();
  const std::vector<int> cubes = freeCubes(game);
  const Klikkleur::Board opened = shownBoard(game);
  ASSERT_EQ(opened[cubes[0]], 3);
  EXPECT_FALSE(undoButton(game).interactable);

  std::vector<Klikkleur::Board> before;
  for (int tap = 0; tap < 200; ++tap) {
    before.push_back(shownBoard(game));
    game.pressCube(cubes[(tap * 7) % 30 + 1]);
  }
  EXPECT_TRUE(undoButton(game).interactable);
  for (int step = 199; step >= 0; --step) {
    game.clickButton("ZetTerug");
    ASSERT_EQ(shownBoard(game), before[step]) << "step " << step;
    ASSERT_EQ(game.board()[cubes[1]], before[step][cubes[1]]);
  }
  EXPECT_EQ(shownBoard(game), opened);
  EXPECT_FALSE(undoButton(game).interactable);
  game.clickButton("ZetTerug");  // nothing left: nothing changes
  EXPECT_EQ(shownBoard(game), opened);
  game.restart();
  game.start();
  EXPECT_EQ(shownBoard(game), opened) << "the undone board is the kept one";
}

TEST_F(Undo, PastTwoHundredStepsTheOldestAreFoldedIntoTheBoardBeforeThem) {
  const int cube = freeCubes(game)[0];
  for (int tap = 0; tap < 203; ++tap) game.pressCube(cube);  // 203 taps: colour 3
  game.key("Backspace");
  EXPECT_EQ(game.klikkleur(cube).Volgorde, 2);
  for (int step = 1; step < 200; ++step) game.key("Backspace");
  EXPECT_EQ(game.klikkleur(cube).Volgorde, 3);
  EXPECT_FALSE(undoButton(game).interactable);
}

TEST_F(Undo, ARestartIsUndoneAndTheStepsOutliveTheProcess) {
  const std::vector<int> cubes = freeCubes(game);
  game.colour(cubes[0], 2);
  game.colour(cubes[1], 4);
  const Klikkleur::Board played = shownBoard(game);
  game.clickButton("HerstartSpel");
  game.clock().frame();
  EXPECT_EQ(shownBoard(game), Klikkleur::Board{});
  game.restart();
  game.start();
  EXPECT_EQ(shownBoard(game), Klikkleur::Board{});
  game.key("Ctrl+Z");  // during the reveal: the cubes still hidden take their colours
  EXPECT_EQ(shownBoard(game), played);
  game.finishReveal();
  for (const int n : {cubes[0], cubes[1]})
    EXPECT_EQ(looks::colourOf(game.cube(n).component<platform::Renderer>()->material()->tile), played[n]);
  game.key("Ctrl+Z");
  EXPECT_EQ(game.klikkleur(cubes[1]).Volgorde, 3);
}

TEST_F(Undo, OpeningAnotherPuzzleStartsItsOwnSteps) {
  game.colour(freeCubes(game)[0], 1);
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 1");
  game.clickButton("KiesSpecifiek 11");
  game.clock().frame();
  EXPECT_FALSE(undoButton(game).interactable);
  game.colour(freeCubes(game)[0], 1);
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 1");
  game.clickButton("KiesSpecifiek 10");
  game.clock().frame();
  EXPECT_FALSE(undoButton(game).interactable) << "puzzle 10 opens with the board it was left with";
  EXPECT_EQ(game.klikkleur(freeCubes(game)[0]).Volgorde, 1);
}

// A solve leaves nothing to undo, so a solution comes back only by undoing
// the restart of a solved board.
TEST_F(Undo, AnUndoThatBringsBackASolutionSolves) {
  const Klikkleur::Board solution = solutionOf(game.givens());
  for (const int n : freeCubes(game)) game.colour(n, solution[n]);
  ASSERT_EQ(game.dances(), 1);
  game.clock().frame();
  EXPECT_FALSE(undoButton(game).interactable) << "a solve leaves nothing to undo";
  game.restart();
  game.start();
  game.finishReveal();
  game.clickButton("HerstartSpel");
  game.clock().frame();
  ASSERT_EQ(shownBoard(game), Klikkleur::Board{});
  game.key("Backspace");
  for (const int n : freeCubes(game)) EXPECT_EQ(game.klikkleur(n).Volgorde, solution[n]) << "cube " << n;
  EXPECT_EQ(game.dances(), 1);
  EXPECT_EQ(game.store().read(keys::kAantalUitgespeeld), 1);
  game.clock().frame();
  EXPECT_FALSE(undoButton(game).interactable);
}

// Steps a damaged store holds are read as far as they are steps: a count
// past 200 counts 200, a place out of the ring is the first, a code that is
// no step changes nothing; the game plays on.
TEST(UndoFromADamagedStore, TakesBackOnlyWhatReadsAsSteps) {
  driver::HeadlessGame game;
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::int32_t>>{
           {keys::kZetSpel, 10}, {keys::kZetAantal, 5000}, {keys::kZetBegin, -3}, {keys::zetBasis(0), -1}})
    game.store().write(key, value);
  for (int k = 0; k < kStepValues; ++k) game.store().write(keys::zetten(k), k % 2 ? -1 : 63 * 64 + 1);
  game.startPuzzle(10);
  game.finishReveal();
  for (int undo = 0; undo < 200; ++undo) {
    game.clickButton("ZetTerug");
    for (const int n : freeCubes(game)) ASSERT_LT(static_cast<unsigned>(game.klikkleur(n).Volgorde), 5u);
  }
  EXPECT_FALSE(undoButton(game).interactable);
  game.pressCube(freeCubes(game)[1]);
  EXPECT_EQ(game.klikkleur(freeCubes(game)[1]).Volgorde, 1);
  game.clickButton("ZetTerug");
  EXPECT_EQ(game.klikkleur(freeCubes(game)[1]).Volgorde, 0);
}

// The steps as the store keeps them: in a ring of 200 after the base board.
TEST(MoveHistory, StepsArePackedFiveToAValueAfterTheBoardBeforeThem) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  const CubeColours givens = game.givens();
  engine::SettingsStore store;
  CubeColours before{};
  before[1] = 2;
  recordStep(store, 7, givens, before, 1);
  recordStep(store, 7, givens, afterStep(before, 1, givens), kRestartStep);
  EXPECT_EQ(store.read(keys::kZetSpel), 7);
  EXPECT_EQ(store.read(keys::kZetAantal), 2);
  EXPECT_EQ(store.read(keys::zetten(0)), 1 | kRestartStep << 6);
  EXPECT_EQ(store.read(keys::zetBasis(0)), 2);
  EXPECT_FALSE(hasSteps(store, 8));
  EXPECT_EQ(takeBackStep(store, 8, givens), std::nullopt);
  CubeColours tapped = before;
  tapped[1] = 3;
  EXPECT_EQ(takeBackStep(store, 7, givens), tapped);
  EXPECT_EQ(takeBackStep(store, 7, givens), before);
  EXPECT_EQ(takeBackStep(store, 7, givens), std::nullopt);
}

}  // namespace
}  // namespace velquor::testing
