// Tapping cubes: a press that moved less than 10 pixels steps a free cube
// through five looks, given cubes ignore presses, and every press end on a free
// cube copies the givens into the board, also for taps made during the reveal.
#include <gtest/gtest.h>

#include "app/driver/headless_game.h"
#include "looks/looks.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

using platform::Vec2;

// Puzzle 1 leaves cube 1 free and gives cube 3 colour 4.
constexpr int kPuzzle = 1;
constexpr int kFreeCube = 1;
constexpr int kGivenCube = 3;

struct Colouring : ::testing::Test {
  Colouring() {
    game.startPuzzle(kPuzzle);
    game.finishReveal();
    game.host().logLines.clear();
  }
  driver::HeadlessGame game;
};

struct PressCase {
  Vec2 moved;
  bool tap;
};

TEST_F(Colouring, APressIsATapBelowASquaredDistanceOf100) {
  const PressCase cases[] = {
      {{0, 0}, true},   {{9.9f, 0}, true}, {{7, -7}, true},   {{0, 9.9498f}, true}, {{6, 8}, false},
      {{-8, 6}, false}, {{10, 0}, false},  {{0, -10}, false}, {{10, 1}, false},     {{40, 25}, false},
  };
  const Vec2 from{500, 800};
  for (const PressCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.moved.x << "," << c.moved.y);
    Klikkleur& klik = game.klikkleur(kFreeCube);
    const int before = klik.Volgorde;
    game.press(game.cube(kFreeCube), from, from + c.moved);
    const Vec2 to = from + c.moved;
    EXPECT_FLOAT_EQ(klik.afstand, (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    EXPECT_EQ(klik.Volgorde, c.tap ? (before + 1) % 5 : before);
    EXPECT_EQ(game.board()[kFreeCube], klik.Volgorde);
    EXPECT_EQ(game.board()[kGivenCube], 4);  // a drag copies the givens too
  }
  EXPECT_EQ(game.host().logLines.size(), 4u);  // one line per tap
}

TEST_F(Colouring, FiveTapsRunThroughTheFiveLooksAndBackToGrey) {
  Klikkleur& klik = game.klikkleur(kFreeCube);
  const platform::Renderer& renderer = *game.cube(kFreeCube).component<platform::Renderer>();
  for (const int expected : {1, 2, 3, 4, 0}) {
    game.press(game.cube(kFreeCube));
    EXPECT_EQ(klik.Volgorde, expected);
    EXPECT_EQ(game.board()[kFreeCube], expected);
    EXPECT_EQ(renderer.material(), klik.drukKleur[expected]);
    EXPECT_EQ(looks::colourOf(renderer.material()->tile), expected);
    EXPECT_EQ(game.host().logLines.back(), std::to_string(expected));
  }
  EXPECT_EQ(renderer.material(), game.find<Basisspel>().aanvangKleur[0]);
}

TEST_F(Colouring, AGivenCubeIgnoresEveryPress) {
  const platform::Material* look = game.cube(kGivenCube).component<platform::Renderer>()->material();
  for (const Vec2 moved : {Vec2(0, 0), Vec2(30, 0)}) {
    game.press(game.cube(kGivenCube), moved);
    EXPECT_EQ(game.klikkleur(kGivenCube).Volgorde, 0);
    EXPECT_EQ(game.cube(kGivenCube).component<platform::Renderer>()->material(), look);
    EXPECT_EQ(game.board(), Klikkleur::Board{});  // not even the givens are copied
    EXPECT_TRUE(game.host().logLines.empty());
  }
}

TEST_F(Colouring, TheBoardHoldsZerosUntilTheFirstPressEndOnAFreeCubeWritesTheGivens) {
  EXPECT_EQ(game.board(), Klikkleur::Board{});
  game.press(game.cube(kFreeCube), {50, 0});
  for (int n = 0; n <= kCubeCount; ++n) EXPECT_EQ(game.board()[n], game.givens()[n]) << "cube " << n;
}

TEST(RevealTaps, AColourTappedDuringTheRevealStaysOnTheBoard) {
  driver::HeadlessGame game;
  game.startPuzzle(kPuzzle);
  const Klikkleur::Board solution = solutionOf(game.givens());
  auto colourToSolution = [&](int n) {
    if (game.givens()[n] == 0) game.colour(n, solution[n]);
  };
  // Colour each free cube as soon as it shows, as long as the reveal runs.
  std::size_t next = 0;
  while (game.find<Basisspel>().runningRoutines() > 0 && next < kRevealOrder.size()) {
    if (game.cube(kRevealOrder[next]).activeSelf())
      colourToSolution(kRevealOrder[next++]);
    else
      game.clock().frame();
  }
  ASSERT_GT(next, 10u);
  game.finishReveal();
  for (std::size_t i = 0; i < next; ++i) {
    const int n = kRevealOrder[i];
    EXPECT_EQ(game.board()[n], solution[n]) << "cube " << n;
    EXPECT_EQ(game.klikkleur(n).Volgorde, game.givens()[n] ? 0 : solution[n]);
  }
  EXPECT_EQ(game.dances(), 0);
  for (std::size_t i = next; i < kRevealOrder.size(); ++i) colourToSolution(kRevealOrder[i]);
  EXPECT_EQ(game.dances(), 1);  // recognised at the last tap
}

}  // namespace
}  // namespace velquor::testing
