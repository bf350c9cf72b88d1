// Gestures measure in logical pixels (CSS pixels, window points), so that they
// feel the same on every screen density: a small wiggle is a tap and a drag
// turns the cube by the same angle at one, two or three drawable pixels to
// the logical one.
#include <gtest/gtest.h>

#include "app/driver/headless_game.h"
#include "platform/platform.h"

namespace velquor::testing {
namespace {

using platform::Quat;
using platform::Vec2;

// Puzzle 1 leaves cube 1 free.
constexpr int kFreeCube = 1;
constexpr Vec2 kLogicalScreen{360, 640};

struct Density : ::testing::TestWithParam<float> {
  Density() {
    game.engine().resize(kLogicalScreen * ratio(), ratio());
    game.startPuzzle(1);
    game.finishReveal();
  }
  float ratio() const { return GetParam(); }
  // A logical point in drawable pixels.
  Vec2 drawable(Vec2 logical) const { return logical * ratio(); }
  driver::HeadlessGame game;
};

TEST_P(Density, AFourPixelWiggleIsATap) {
  Klikkleur& klik = game.klikkleur(kFreeCube);
  const int before = klik.Volgorde;
  const Vec2 from{180, 320};
  game.press(game.cube(kFreeCube), drawable(from), drawable(from + Vec2(4, 0)));
  EXPECT_FLOAT_EQ(klik.afstand, 16);
  EXPECT_EQ(klik.Volgorde, (before + 1) % 5);
}

TEST_P(Density, ATwentyPixelDragTurnsTheCubeByEightDegrees) {
  platform::Object& cube = game.object("KubusSpel");
  const platform::Object& eye = game.scene().mainCamera()->object();
  const Quat before = cube.rotation();
  const Vec2 from{180, 320};
  game.engine().events().touchDown(0, drawable(from), false);
  game.clock().frame();
  game.engine().events().touchMove(0, drawable(from + Vec2(20, 0)));
  game.clock().frame();
  const Quat expected = glm::angleAxis(glm::radians(-0.4f * 20), eye.up()) * before;
  EXPECT_NEAR(std::abs(glm::dot(cube.rotation(), expected)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Density, ::testing::Values(1.0f, 2.0f, 3.0f));

}  // namespace
}  // namespace velquor::testing
