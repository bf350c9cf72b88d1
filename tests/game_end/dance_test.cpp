// The celebration: 34 beats out and back, 49 beats outward, then every cube
// flies up one by one; 3.14 s after the start the end screen replaces the cube.
#include <gtest/gtest.h>

#include <cmath>

#include "app/driver/headless_game.h"
#include "engine/random.h"
#include "game_end/eindespel.h"
#include "platform/platform.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

using platform::Vec3;

constexpr double kStep = 0.001;
constexpr double kPhaseOneDone = 1.03;  // after the 34th beat, before the burst
constexpr double kBurstDone = 2.53;     // after the 49th burst, before the lift-off
const Vec3 kLift{0, 60, 0};

struct Dance : ::testing::Test {
  Dance() : game({.step = kStep}) {
    game.startPuzzle(1);
    game.finishReveal();
    takeStartPositions();
  }
  void takeStartPositions() {
    for (int n = 1; n <= kCubeCount; ++n) start[n] = game.cube(n).position();
  }
  void beginDance() {
    game.find<Eindespel>().DansSpelEinde();
    begun = game.engine().now();
  }
  // Runs frames up to `seconds` after the dance began.
  void runTo(double seconds) {
    while (game.engine().now() < begun + seconds - kStep / 2) game.clock().frame();
  }
  static bool near(Vec3 a, Vec3 b) { return glm::distance(a, b) <= 1e-4f * std::max(1.0f, glm::length(b)); }

  driver::HeadlessGame game;
  std::array<Vec3, kCubeCount + 1> start{};
  double begun = 0;
};

TEST_F(Dance, PhaseOneBringsEveryDancerBack) {
  beginDance();
  runTo(kStep);
  int out = 0;
  for (int n = 1; n <= kCubeCount; ++n) out += !near(game.cube(n).position(), start[n]);
  EXPECT_GT(out, 0);
  runTo(kPhaseOneDone);
  for (int n = 1; n <= kCubeCount; ++n) EXPECT_TRUE(near(game.cube(n).position(), start[n])) << "cube " << n;
}

// Replays the draws in their order (step size, then dancer, six times a beat)
// and moves model cubes as the beats say.
struct DanceModel {
  explicit DanceModel(const std::array<Vec3, kCubeCount + 1>& at) : place(at) {}
  void beat(bool comesBack) {
    std::array<int, 6> step{}, dancer{};
    std::array<Vec3, 6> from{};
    for (int k = 0; k < 6; ++k) {
      step[k] = random.range(1, 5);
      dancer[k] = random.range(1, 56);
    }
    for (int k = 0; k < 6; ++k) {
      from[k] = place[dancer[k]];
      place[dancer[k]] += from[k] * static_cast<float>(step[k]) * 0.125f;
    }
    if (comesBack)
      for (int k = 0; k < 6; ++k) place[dancer[k]] -= from[k] * static_cast<float>(step[k]) * 0.125f;
  }
  std::array<Vec3, kCubeCount + 1> place;
  engine::Random random{1};  // the game's seed
};

TEST_F(Dance, EveryBeatMovesTheDrawnCubesByTheDrawnSteps) {
  beginDance();
  runTo(kStep);
  DanceModel firstBeat(start);
  firstBeat.beat(false);
  for (int n = 1; n <= kCubeCount; ++n) EXPECT_TRUE(near(game.cube(n).position(), firstBeat.place[n])) << n;

  DanceModel model(start);
  for (int b = 0; b < 34; ++b) model.beat(true);
  for (int b = 0; b < 49; ++b) model.beat(false);
  runTo(kBurstDone);
  for (int n = 1; n <= kCubeCount; ++n) EXPECT_TRUE(near(game.cube(n).position(), model.place[n])) << n;
  runTo(kDanceSeconds - kStep);
  for (int n = 1; n <= kCubeCount; ++n)
    EXPECT_TRUE(near(game.cube(n).position(), model.place[n] + kLift)) << n;
}

struct StillDancer {
  int cube;
  bool atOrigin;
  double liftsAt;  // seconds after the start
};

class StillDancers : public Dance, public ::testing::WithParamInterface<StillDancer> {};

TEST_P(StillDancers, OnlyLiftOffInTheirTurn) {
  const StillDancer c = GetParam();
  if (c.atOrigin) game.cube(c.cube).translate(-game.cube(c.cube).position());
  const Vec3 from = game.cube(c.cube).position();
  beginDance();
  double liftedAt = 0;
  while (game.dances() > 0) {
    game.clock().frame();
    const Vec3 now = game.cube(c.cube).position();
    if (liftedAt == 0 && !near(now, from)) liftedAt = game.engine().now() - begun;
    EXPECT_TRUE(near(now, liftedAt == 0 ? from : from + kLift)) << game.engine().now() - begun;
  }
  EXPECT_NEAR(liftedAt, c.liftsAt, 1e-9);
}

// Cube 56 is never drawn; a cube at the origin steps by nothing when drawn.
INSTANTIATE_TEST_SUITE_P(Cubes, StillDancers,
                         ::testing::Values(StillDancer{56, false, 2.55 + 0.55}, StillDancer{1, true, 2.55}));

TEST_F(Dance, EndsOnTheEndScreen314SecondsAfterItsStart) {
  platform::Object& kubusSpel = game.object("KubusSpel");
  platform::Object& eindscherm = *game.find<Eindespel>().Eindscherm;
  EXPECT_FALSE(eindscherm.activeSelf());
  beginDance();
  runTo(kDanceSeconds - kStep);
  EXPECT_TRUE(kubusSpel.activeSelf());
  EXPECT_FALSE(eindscherm.activeSelf());
  EXPECT_EQ(game.dances(), 1);
  runTo(kDanceSeconds);
  EXPECT_FALSE(kubusSpel.activeSelf());
  EXPECT_TRUE(eindscherm.activeSelf());
  EXPECT_EQ(game.dances(), 0);
}

TEST_F(Dance, TwoRunsAdvanceSideBySideAndTheirMovesAddUp) {
  game.find<Basisspel>().EindProcedure();
  game.find<Basisspel>().EindProcedure();
  begun = game.engine().now();
  EXPECT_EQ(game.dances(), 2);
  runTo(kDanceSeconds - kStep);
  EXPECT_EQ(game.dances(), 2);
  EXPECT_TRUE(near(game.cube(56).position(), start[56] + kLift * 2.0f));
  runTo(kDanceSeconds);
  EXPECT_EQ(game.dances(), 0);
  EXPECT_FALSE(game.object("KubusSpel").activeSelf());
  EXPECT_TRUE(game.find<Eindespel>().Eindscherm->activeSelf());
}

// The dance ends under whatever the player opened meanwhile, and the end
// screen waits for the way back to the game.
TEST(DanceEnd, ShowsNoScreenOverOneOpenedWhileItRan) {
  const std::vector<std::vector<std::string>> ways{{"NaarMenu"},
                                                   {"NaarMenu", "KleurSpel 2"},
                                                   {"NaarMenu", "NaarDravonScherm"},
                                                   {"NaarMenu", "NaarUitleg"}};
  for (const auto& clicks : ways) {
    SCOPED_TRACE(clicks.back());
    driver::HeadlessGame game;
    game.startPuzzle(1);
    game.finishReveal();
    game.find<Basisspel>().EindProcedure();
    for (const std::string& target : clicks) game.clickButton(target);
    const auto opened = game.screensShown();
    while (game.dances() > 0) game.clock().frame();
    EXPECT_EQ(game.screensShown(), opened);
    EXPECT_FALSE(game.shown("Eindscherm"));
  }
  driver::HeadlessGame game;
  game.startPuzzle(1);
  game.finishReveal();
  game.find<Basisspel>().EindProcedure();
  game.clickButton("NaarMenu");
  while (game.dances() > 0) game.clock().frame();
  game.clickButton("NaarSpel");
  EXPECT_TRUE(game.shown("Eindscherm"));
}

}  // namespace
}  // namespace velquor::testing
