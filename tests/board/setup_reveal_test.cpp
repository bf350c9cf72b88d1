// The board set-up turns the loaded record into hetSpel and the cubes' start
// looks; the reveal then shows the cubes one every 0.04 s along a fixed path.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver/headless_game.h"
#include "looks/looks.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"
#include "tests/support/expected_play.h"
#include "tests/support/listed_records.h"

namespace velquor::testing {
namespace {

// Turns a flat record of cube, colour pairs into an array indexed by cube number. Cubes the record
// leaves out stay 0, as does index 0, since cubes count from 1. For puzzle 1 the record starts 3,
// 4, 4, 3, which gives givens[3] = 4 and givens[4] = 3.
Basisspel::Givens givensOf(const std::vector<std::int32_t>& record) {
  Basisspel::Givens givens{};
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) givens[record[i]] = record[i + 1];
  return givens;
}

TEST(SetUp, BuildsHetSpelAndTheStartLooksFromTheRecord) {
  for (const test::KnownRecord& known : test::kListed) {
    SCOPED_TRACE(known.puzzle);
    driver::HeadlessGame game;
    game.startPuzzle(known.puzzle);
    const Basisspel::Givens expected = givensOf(known.record);
    EXPECT_EQ(game.givens(), expected);
    EXPECT_EQ(game.givens()[0], 0);
    int givenLooks = 0;
    for (int n = 1; n <= kCubeCount; ++n) {
      const platform::Material* look = game.cube(n).component<platform::Renderer>()->material();
      // A free cube has 0 in the expected array, so its start look must report colour 0 and must
      // not count as a given.
      EXPECT_EQ(looks::colourOf(look->tile), expected[n]) << "cube " << n;
      EXPECT_EQ(looks::isGiven(look->tile), expected[n] > 0) << "cube " << n;
      givenLooks += looks::isGiven(look->tile);
    }
    // Two integers make one given: the 32 integers of puzzle 1 must yield 16 given looks.
    EXPECT_EQ(givenLooks, static_cast<int>(known.record.size() / 2));
  }
}

TEST(SetUp, Puzzle1GivesSixteenColouredAndFortyGreyCubes) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  EXPECT_EQ(game.givens()[3], 4);
  EXPECT_EQ(game.givens()[4], 3);
  EXPECT_EQ(game.givens()[8], 1);
  EXPECT_EQ(game.givens()[56], 4);
  // Counting starts at index 1 because the unused index 0 also holds 0 and would turn 40 into 41.
  EXPECT_EQ(std::count(game.givens().begin() + 1, game.givens().end(), 0), 40);
}

TEST(SetUp, AnotherPuzzleReplacesHetSpelEntirely) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  ASSERT_EQ(game.givens()[3], 4);
  game.store().write(keys::kSpelkeus, 17);
  game.engine().loadScene(kSpel1);
  game.clock().frame();
  EXPECT_EQ(game.givens(), givensOf(test::listed(17)));
  EXPECT_EQ(game.givens()[3], 0);  // given in puzzle 1, free in 17
}

// One clock step in seconds, and the whole frames needed before a 0.04 s pause is over. At 1/60 s
// two frames reach only 0.033 s, so the pause takes three.
struct RevealPace {
  double step;
  int framesPerPause;
};

class Reveal : public ::testing::TestWithParam<RevealPace> {};

TEST_P(Reveal, ShowsTheCubesAlongThePathOnePauseApart) {
  const RevealPace pace = GetParam();
  driver::HeadlessGame game({.step = pace.step});
  game.startPuzzle(1);
  const auto setUpFrame = game.clock().framesRun();
  for (int n = 1; n <= kCubeCount; ++n) EXPECT_FALSE(game.cube(n).activeSelf()) << "cube " << n;

  // Indexed by cube number; 0 means not seen yet. Frames count from the set-up frame, so a cube
  // that appears can never record 0.
  std::array<std::int64_t, kCubeCount + 1> shownAt{};
  std::int64_t revealEndedAt = 0;
  while (revealEndedAt == 0) {
    game.clock().frame();
    for (int n = 1; n <= kCubeCount; ++n)
      if (shownAt[n] == 0 && game.cube(n).activeSelf()) shownAt[n] = game.clock().framesRun() - setUpFrame;
    if (game.find<Basisspel>().runningRoutines() == 0) revealEndedAt = game.clock().framesRun() - setUpFrame;
  }
  for (int i = 0; i < kCubeCount; ++i)
    EXPECT_EQ(shownAt[kRevealOrder[i]], (i + 1) * pace.framesPerPause) << "cube " << kRevealOrder[i];
  // The routine waits once more after the last cube. At three frames a pause, the last cube shows
  // on frame 168 and the routine ends on frame 171.
  EXPECT_EQ(revealEndedAt, (kCubeCount + 1) * pace.framesPerPause);
}

// At 1/60 s a 0.04 s pause ends on the third frame; finer steps hit it exactly.
INSTANTIATE_TEST_SUITE_P(Paces, Reveal,
                         ::testing::Values(RevealPace{0.001, 40}, RevealPace{0.01, 4},
                                           RevealPace{1.0 / 60, 3}));

TEST(Reveal, AtAFineStepCube13ComesLastAt224AndTheRoutineEndsAt228) {
  driver::HeadlessGame game({.step = 0.001});
  game.startPuzzle(1);
  const double setUp = game.engine().now();
  double cube13 = 0;
  while (game.find<Basisspel>().runningRoutines() > 0) {
    game.clock().frame();
    if (cube13 == 0 && game.cube(13).activeSelf()) {
      cube13 = game.engine().now() - setUp;
      // All the others must already be visible on the frame cube 13 appears, which proves it comes
      // last.
      for (int n = 1; n <= kCubeCount; ++n) EXPECT_TRUE(game.cube(n).activeSelf()) << "cube " << n;
    }
  }
  // 56 pauses of 0.04 s make 2.24 s, and the 57th brings the end to 2.28 s. The tolerance absorbs
  // the rounding from adding up many small steps.
  EXPECT_NEAR(cube13, 2.24, 1e-9);
  EXPECT_NEAR(game.engine().now() - setUp, kRevealSeconds, 1e-9);
}

}  // namespace
}  // namespace velquor::testing
