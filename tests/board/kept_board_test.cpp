// The player's board of every puzzle is kept: it comes back at the set-up
// after a visit to another puzzle and after the process ends right after a
// tap, each cube revealed with its kept colour in the reveal's order and time;
// a restart blanks it; a solved one comes back solved and stays so; damaged
// kept values read as not kept, with one log line.
#include <gtest/gtest.h>

#include <map>

#include "app/driver/headless_game.h"
#include "looks/looks.h"
#include "menu/menu.h"
#include "progress/kept_boards.h"
#include "progress/progress_keys.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

// Shown colour index of cube n: its look's colour.
int lookOf(const driver::HeadlessGame& game, int n) {
  return looks::colourOf(game.cube(n).component<platform::Renderer>()->material()->tile);
}

std::vector<int> freeCubes(const driver::HeadlessGame& game) {
  std::vector<int> cubes;
  for (int n = 1; n <= kCubeCount; ++n)
    if (game.givens()[n] == 0) cubes.push_back(n);
  return cubes;
}

// Colours the first free cubes 1, 2, 3, 4, 1, …; what each now shows.
std::map<int, int> colourSome(driver::HeadlessGame& game, int count) {
  std::map<int, int> coloured;
  const std::vector<int> cubes = freeCubes(game);
  for (int i = 0; i < count; ++i) {
    game.colour(cubes[i], i % 4 + 1);
    coloured[cubes[i]] = i % 4 + 1;
  }
  return coloured;
}

// Puzzle `puzzle` of level 1 picked from the level grid, and its set-up.
void pickFromTheGrid(driver::HeadlessGame& game, int puzzle) {
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 1");
  game.clickButton("KiesSpecifiek " + std::to_string(puzzle));
  game.clock().frame();
}

void expectBoard(const driver::HeadlessGame& game, const std::map<int, int>& coloured) {
  for (int n = 1; n <= kCubeCount; ++n) {
    if (game.givens()[n] > 0) continue;
    const auto it = coloured.find(n);
    const int colour = it == coloured.end() ? 0 : it->second;
    EXPECT_EQ(game.klikkleur(n).Volgorde, colour) << "cube " << n;
    EXPECT_EQ(game.board()[n], colour) << "cube " << n;
    EXPECT_EQ(lookOf(game, n), colour) << "cube " << n;
    EXPECT_FALSE(looks::isGiven(game.cube(n).component<platform::Renderer>()->material()->tile));
  }
}

TEST(KeptBoards, AVisitToAnotherPuzzleKeepsTheBoard) {
  driver::HeadlessGame game;
  game.startPuzzle(10);
  game.finishReveal();
  const std::map<int, int> coloured = colourSome(game, 6);
  pickFromTheGrid(game, 11);
  expectBoard(game, {});
  game.colour(freeCubes(game)[0], 2);
  pickFromTheGrid(game, 10);
  EXPECT_EQ(Menu::Keuze, 10);
  expectBoard(game, coloured);
}

TEST(KeptBoards, AProcessEndedRightAfterATapRevealsTheBoardInTheRevealsOrderAndTime) {
  driver::HeadlessGame game;
  game.startPuzzle(10);
  game.finishReveal();
  const std::map<int, int> coloured = colourSome(game, 9);
  game.restart();  // what was saved at the end of the tap's frame is all that is left
  game.start();
  const auto setUpFrame = game.clock().framesRun();
  std::array<std::int64_t, kCubeCount + 1> shownAt{};
  while (game.find<Basisspel>().runningRoutines() > 0) {
    game.clock().frame();
    for (int n = 1; n <= kCubeCount; ++n)
      if (shownAt[n] == 0 && game.cube(n).activeSelf()) {
        shownAt[n] = game.clock().framesRun() - setUpFrame;
        const auto it = coloured.find(n);
        EXPECT_EQ(lookOf(game, n), it != coloured.end() ? it->second : game.givens()[n]) << "cube " << n;
      }
  }
  for (int i = 0; i < kCubeCount; ++i) EXPECT_EQ(shownAt[kRevealOrder[i]], 3 * (i + 1)) << kRevealOrder[i];
  expectBoard(game, coloured);
  EXPECT_EQ(game.dances(), 0);
}

TEST(KeptBoards, ARestartBlanksOnlyThisPuzzlesBoard) {
  driver::HeadlessGame game;
  game.startPuzzle(11);
  game.finishReveal();
  const std::map<int, int> eleven = colourSome(game, 3);
  pickFromTheGrid(game, 10);
  colourSome(game, 4);
  game.clickButton("HerstartSpel");
  game.clock().frame();
  expectBoard(game, {});
  for (int v = 0; v < kKeptValues; ++v) EXPECT_EQ(game.store().read(keys::bord(10, v)), 0);
  EXPECT_EQ(game.store().saved().at(keys::bord(10, 0)), 0);
  game.startPuzzle(11);
  expectBoard(game, eleven);
}

TEST(KeptBoards, ASolvedBoardComesBackSolvedWithTheWayForward) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  game.finishReveal();
  const Klikkleur::Board solution = BoardSolver(game.givens()).solve(1).at(0);
  std::map<int, int> solved;
  for (const int n : freeCubes(game)) {
    game.colour(n, solution[n]);
    solved[n] = solution[n];
  }
  ASSERT_EQ(game.dances(), 1);
  const engine::StoreValues finished = game.store().saved();
  game.restart();
  game.start();
  game.finishReveal();
  expectBoard(game, solved);
  EXPECT_EQ(game.find<Basisspel>().solvedAtStart(), true);
  EXPECT_TRUE(game.shown("KubusSpel"));
  EXPECT_FALSE(game.shown("Eindscherm"));
  EXPECT_NE(game.reachableButton("NieuwSpel"), nullptr);
  EXPECT_NE(game.reachableButton("NaarMenu"), nullptr);
  EXPECT_EQ(game.object("SpelNummer").component<platform::Label>()->text, "YOU SOLVED VELQUOR 1");
  EXPECT_EQ(game.host().stageName, "YOU SOLVED VELQUOR 1, IT'S LEVEL IS EASY")
      << "as a screen reader names it";

  // It stays solved: a tap changes nothing and celebrates nothing.
  game.host().logLines.clear();
  game.pressCube(freeCubes(game)[0]);
  expectBoard(game, solved);
  EXPECT_EQ(game.dances(), 0);
  EXPECT_TRUE(game.host().logLines.empty());
  EXPECT_EQ(game.store().values(), finished);

  // Played again from a restart.
  game.clickButton("HerstartSpel");
  game.clock().frame();
  expectBoard(game, {});
  EXPECT_EQ(game.object("SpelNummer").component<platform::Label>()->text, "THIS IS VELQUOR 1");
}

TEST(KeptBoards, ABoardAnotherCopyChangedShowsAtOnce) {
  driver::HeadlessGame game;
  game.startPuzzle(10);
  game.finishReveal();
  const std::vector<int> cubes = freeCubes(game);
  game.colour(cubes[0], 2);
  // The other copy (a second tab) coloured the second free cube 3 and the
  // first one on to 4, and saved.
  engine::StoreValues fileNow = game.store().saved();
  fileNow[keys::bord(10, 0)] = 4 + 3 * 5;
  game.store().takeOutsideChanges(fileNow);
  game.clock().frame();
  expectBoard(game, {{cubes[0], 4}, {cubes[1], 3}});
  EXPECT_EQ(game.dances(), 0);
}

// Puzzle 1 leaves 40 cubes free: values 0..2 hold 13 each, value 3 one.
struct Damage {
  std::string what;
  int puzzle;
  std::vector<std::pair<std::string, std::int32_t>> values;
  std::vector<int> keptFree;  // indices among the free cubes that keep their colour
  std::string logged;
};

TEST(KeptBoards, DamagedValuesReadAsNotKeptWithOneLogLine) {
  constexpr std::int32_t kThirteenDigits = 1220703125;  // 5^13
  const Damage cases[] = {
      {"a negative value", 1, {{keys::bord(1, 0), -3}, {keys::bord(1, 1), 2}}, {13}, "value 0 (-3)"},
      {"a value of more than 13 digits",
       1,
       {{keys::bord(1, 1), kThirteenDigits}, {keys::bord(1, 0), 4}},
       {0},
       "value 1 (1220703125)"},
      {"the last value past its one cube",
       1,
       {{keys::bord(1, 3), 5}, {keys::bord(1, 2), 3}},
       {26},
       "value 3 (5)"},
      {"a board of no puzzle", 1001, {{keys::bord(1001, 0), 3}}, {}, "belongs to no puzzle"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    driver::HeadlessGame game;
    for (const auto& [key, value] : c.values) game.store().write(key, value);
    game.startPuzzle(c.puzzle);
    ASSERT_EQ(game.host().logLines.size(), c.puzzle > 1000 ? 2u : 1u);  // and one for the puzzle itself
    EXPECT_NE(game.host().logLines.back().find(c.logged), std::string::npos) << game.host().logLines.back();
    const std::vector<int> cubes = freeCubes(game);
    std::map<int, int> kept;
    for (const int i : c.keptFree) kept[cubes[i]] = game.klikkleur(cubes[i]).Volgorde;
    for (const auto& [cube, colour] : kept) EXPECT_GT(colour, 0) << "cube " << cube;
    game.finishReveal();
    expectBoard(game, kept);
    // The game plays on, and a tap keeps a sound board again.
    game.pressCube(cubes[5]);
    EXPECT_EQ(game.klikkleur(cubes[5]).Volgorde, 1);
    if (c.puzzle <= 1000) {
      kept[cubes[5]] = 1;
      game.restart();
      game.start();
      expectBoard(game, kept);
    }
  }
}

TEST(KeptBoards, ValuesHoldTheFreeCubesAsBase5DigitsInCubeOrder) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  const std::vector<int> cubes = freeCubes(game);
  ASSERT_EQ(cubes.size(), 40u);
  CubeColours colours{};
  colours[cubes[0]] = 3;
  colours[cubes[1]] = 4;
  colours[cubes[13]] = 2;
  colours[cubes[39]] = 1;
  EXPECT_EQ(packBoard(colours, game.givens()), (KeptValues{3 + 4 * 5, 2, 0, 1}));
  for (int i = 0; i < 40; ++i) colours[cubes[i]] = (i * 7) % 5;
  const UnpackedBoard back = unpackBoard(packBoard(colours, game.givens()), game.givens());
  EXPECT_EQ(back.colours, colours);
  EXPECT_TRUE(back.damage.empty());
}

}  // namespace
}  // namespace velquor::testing
