// Turning the cube by every finger and zooming by two, on the object that
// carries the cube; the mouse does neither.
#include "play/rotatie.h"

#include <gtest/gtest.h>

#include "app/driver/headless_game.h"
#include "platform/platform.h"

namespace velquor::testing {
namespace {

using platform::Quat;
using platform::Vec2;
using platform::Vec3;

constexpr Vec2 kMiddle{540, 960};

// Each test gets its own game with puzzle 1 started. The finger helpers only pass events to the
// engine, so a test runs a frame before it looks at the cube or the camera.
struct RotatieTest : ::testing::Test {
  void SetUp() override {
    game.startPuzzle(1);
    game.clock().wait(3);  // the reveal is over
  }
  platform::Object& cube() const { return game.object("KubusSpel"); }
  platform::Object& eye() const { return game.scene().mainCamera()->object(); }
  float& fov() const { return game.scene().mainCamera()->fieldOfView; }
  // Fingers that do not act as the primary pointer, so no cube is pressed.
  void down(int id, Vec2 at) { game.engine().events().touchDown(id, at, false); }
  void move(int id, Vec2 to) { game.engine().events().touchMove(id, to); }
  void up(int id, Vec2 at) { game.engine().events().touchUp(id, at); }
  // A point of the cube, in the camera's right, up and forward, with the
  // cube turned to `rotation`; `local` is in the cube's own frame.
  Vec3 seenFromCamera(Vec3 local, Quat rotation) const {
    return glm::inverse(eye().rotation()) * (rotation * local);
  }
  driver::HeadlessGame game;
};

// A quaternion and its negation are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so 1e-5 lets through about half a degree; a
// ten-pixel drag turns four.
void expectSameRotation(Quat a, Quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST_F(RotatieTest, TheRotatieSitsOnTheCubeAndUsesTheMainCamera) {
  const Rotatie* rotatie = cube().component<Rotatie>();
  ASSERT_NE(rotatie, nullptr);
  EXPECT_EQ(rotatie->ReferentieCamera, &eye());
}

TEST_F(RotatieTest, NoTouchAndAFingerAtRestChangeNothing) {
  const Quat before = cube().rotation();
  const float fovBefore = fov();
  game.clock().frames(10);
  down(0, kMiddle);
  game.clock().frames(10);
  expectSameRotation(cube().rotation(), before);
  EXPECT_EQ(fov(), fovBefore);
}

struct TurnCase {
  const char* what;
  Vec2 movement;
  Vec3 nearSideMoves;  // in the camera's right, up, forward
};

TEST_F(RotatieTest, OneFingerTurnsTheNearSideWithItByAFixedAnglePerPixel) {
  const TurnCase cases[] = {{"right", {10, 0}, {1, 0, 0}},
                            {"left", {-10, 0}, {-1, 0, 0}},
                            {"up", {0, 10}, {0, 1, 0}},
                            {"down", {0, -10}, {0, -1, 0}}};
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Quat before = cube().rotation();
    // Taken into the cube's own frame, so that the same point can be followed through the turn. It
    // is worked out anew for each case because the cube keeps the earlier turns.
    const Vec3 nearSide =
        glm::inverse(before) * -eye().forward();  // the middle of the side facing the camera
    down(0, kMiddle);
    game.clock().frame();
    move(0, kMiddle + c.movement);
    game.clock().frame();
    // Ten pixels make 4 degrees. Both turns stand to the left of `before`, so they go about the
    // camera's axes however the cube is already turned.
    const Quat expected = glm::angleAxis(glm::radians(0.4f * c.movement.y), eye().right()) *
                          glm::angleAxis(glm::radians(-0.4f * c.movement.x), eye().up()) * before;
    expectSameRotation(cube().rotation(), expected);
    const Vec3 moved = seenFromCamera(nearSide, cube().rotation()) - seenFromCamera(nearSide, before);
    // A point at distance 1 shifts by sin 4° = 0.07, which clears 0.05; a turn the wrong way would
    // give -0.07.
    EXPECT_GT(glm::dot(moved, c.nearSideMoves), 0.05f);
    // The mask keeps the other screen axis, (0, 1, 0) for a move to the right. Forward is left out
    // because the point also recedes by 1 - cos 4° = 0.0024, more than the tolerance.
    EXPECT_NEAR(glm::dot(moved, Vec3(1, 1, 0) - glm::abs(c.nearSideMoves)), 0.0f, 1e-4f);
    up(0, kMiddle + c.movement);
    game.clock().frame();
  }
}

TEST_F(RotatieTest, ThreeFingersAllTurnAndLeaveTheZoomAlone) {
  const Vec2 at[] = {{300, 900}, {500, 900}, {700, 900}};
  for (int id = 0; id < 3; ++id) down(id, at[id]);
  game.clock().frame();
  const Quat before = cube().rotation();
  const float fovBefore = fov();
  // The gaps widen too, from 200 to 210 between neighbours and from 400 to 420 between the outer
  // two, so a zoom taken from any pair would show.
  for (int id = 0; id < 3; ++id) move(id, at[id] + Vec2(10.0f * (id + 1), 0));
  game.clock().frame();
  EXPECT_EQ(fov(), fovBefore);
  // 10 + 20 + 30 pixels to the right, about the one axis.
  expectSameRotation(cube().rotation(), glm::angleAxis(glm::radians(-0.4f * 60), eye().up()) * before);
}

struct ZoomCase {
  const char* what;
  float startFov;
  float fromDistance, toDistance;
  float expectedFov;
};

TEST_F(RotatieTest, TwoFingersZoomByTheChangeOfTheirDistanceWithin34To84) {
  // A tenth of a degree per pixel: 200 to 300 takes 60 down to 50. From 100 to 900 would end at
  // -20, so it stops at 34. The cases at rest show that two still fingers already bring an outside
  // value within the limits.
  const ZoomCase cases[] = {
      {"spread narrows", 60, 200, 300, 50},
      {"pinch widens", 60, 300, 200, 70},
      {"held still", 60, 200, 200, 60},
      {"far spread stops at 34", 60, 100, 900, 34},
      {"far pinch stops at 84", 60, 900, 100, 84},
      {"below 34 at rest", 20, 200, 200, 34},
      {"above 84 at rest", 100, 200, 200, 84},
      {"at the limit", 34, 300, 200, 44},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.what);
    fov() = c.startFov;
    const float y = kMiddle.y;
    down(0, {kMiddle.x - c.fromDistance / 2, y});
    down(1, {kMiddle.x + c.fromDistance / 2, y});
    game.clock().frame();
    // In ten equal steps, the clamp applied after each one.
    for (int step = 1; step <= 10; ++step) {
      const float d = c.fromDistance + (c.toDistance - c.fromDistance) * static_cast<float>(step) / 10;
      // Both fingers move before the frame runs, so it sees the whole change of distance; the far
      // spread gains 80 pixels, or 8 degrees, a step.
      move(0, {kMiddle.x - d / 2, y});
      move(1, {kMiddle.x + d / 2, y});
      game.clock().frame();
      ASSERT_GE(fov(), 34.0f);
      ASSERT_LE(fov(), 84.0f);
    }
    EXPECT_NEAR(fov(), c.expectedFov, 1e-3f);
    // Both fingers lift so that the next case's starting distance does not count as a change from
    // this one's end.
    up(0, {kMiddle.x - c.toDistance / 2, y});
    up(1, {kMiddle.x + c.toDistance / 2, y});
    game.clock().frame();
  }
}

TEST_F(RotatieTest, OneFingerLeavesAFieldOfViewOutsideTheLimitsAlone) {
  fov() = 20;
  down(0, kMiddle);
  game.clock().frame();
  move(0, kMiddle + Vec2(5, 5));
  game.clock().frame();
  // Two fingers would have raised this to 34.
  EXPECT_EQ(fov(), 20.0f);
}

TEST_F(RotatieTest, TheMouseNeitherTurnsNorZooms) {
  const Quat before = cube().rotation();
  const float fovBefore = fov();
  game.engine().events().pointerDown(kMiddle);
  game.clock().frame();
  // As a finger's movement this would turn the cube by 80 and 40 degrees.
  game.engine().events().pointerMove(kMiddle + Vec2(200, 100));
  game.clock().frame();
  game.engine().events().pointerUp(kMiddle + Vec2(200, 100));
  game.clock().frame();
  expectSameRotation(cube().rotation(), before);
  EXPECT_EQ(fov(), fovBefore);
}

struct WheelCase {
  float startFov, steps, expectedFov;
};

TEST_F(RotatieTest, TheWheelZoomsThreeDegreesAStepWithin34To84) {
  // Each step forward takes off 3 degrees before the limits apply: 60 - 20 * 3 = 0 ends at 34, and
  // 20 + 3 = 23 is raised to 34.
  const WheelCase cases[] = {
      {60, 2, 54}, {60, -5, 75}, {60, 20, 34}, {60, -20, 84}, {34, 1, 34}, {84, -1, 84}, {20, -1, 34},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.startFov) + " by " + std::to_string(c.steps));
    fov() = c.startFov;
    const Quat before = cube().rotation();
    game.engine().events().wheel(c.steps);
    game.clock().frame();
    EXPECT_NEAR(fov(), c.expectedFov, 1e-4f);
    expectSameRotation(cube().rotation(), before);
  }
}

TEST_F(RotatieTest, TheWheelOverAButtonLeavesTheZoomAlone) {
  // The wheel event carries no position, so the pointer must be over the button first; elsewhere
  // three steps would give 51.
  game.engine().events().pointerMove(game.reachableButton("NaarMenu")->rect.centre());
  game.engine().events().wheel(3);
  game.clock().frame();
  EXPECT_EQ(fov(), 60.0f);
}

}  // namespace
}  // namespace velquor::testing
