// Input events become one frame's pointer and touches; a finger is also the
// primary pointer; no press is lost when down and up fall in one frame.
#include <gtest/gtest.h>

#include "engine/input_queue.h"

namespace velquor::engine {
namespace {

using platform::Input;
using platform::Touch;
using Phase = Touch::Phase;

TEST(InputQueue, DownAndUpInOneFrameGiveAPressOverTwoFrames) {
  InputQueue queue;
  Input input;
  queue.pointerDown({10, 20});
  queue.pointerUp({12, 20});
  queue.apply(input);
  EXPECT_TRUE(input.pointerWentDown);
  EXPECT_FALSE(input.pointerWentUp);
  queue.apply(input);
  EXPECT_FALSE(input.pointerWentDown);
  EXPECT_TRUE(input.pointerWentUp);
  EXPECT_EQ(input.pointerPosition, platform::Vec2(12, 20));
  queue.apply(input);
  EXPECT_FALSE(input.pointerWentUp || input.pointerHeld);
}

TEST(InputQueue, TouchesCarryPhaseAndMovementSinceTheLastFrame) {
  InputQueue queue;
  Input input;
  queue.touchDown(7, {100, 100});
  queue.apply(input);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, Phase::Began);
  EXPECT_TRUE(input.pointerWentDown);  // the first finger is the primary pointer

  queue.touchMove(7, {103, 100});
  queue.touchMove(7, {105, 96});
  queue.apply(input);
  EXPECT_EQ(input.touches[0].phase, Phase::Moved);
  EXPECT_EQ(input.touches[0].delta, platform::Vec2(5, -4));
  EXPECT_EQ(input.pointerPosition, platform::Vec2(105, 96));

  queue.apply(input);  // resting finger
  EXPECT_EQ(input.touches[0].phase, Phase::Stationary);
  EXPECT_EQ(input.touches[0].delta, platform::Vec2(0, 0));

  queue.touchUp(7, {105, 96});
  queue.apply(input);
  EXPECT_EQ(input.touches[0].phase, Phase::Ended);
  EXPECT_TRUE(input.pointerWentUp);
  queue.apply(input);
  EXPECT_TRUE(input.touches.empty());
}

TEST(InputQueue, OnlyTheFirstFingerDrivesThePointerAndMouseTouchesDoNot) {
  InputQueue queue;
  Input input;
  queue.touchDown(1, {10, 10});
  queue.apply(input);
  queue.touchDown(2, {50, 50});
  queue.touchMove(2, {60, 50});
  queue.apply(input);
  EXPECT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.pointerPosition, platform::Vec2(10, 10));
  queue.touchUp(2, {60, 50});
  queue.apply(input);
  EXPECT_FALSE(input.pointerWentUp);
  EXPECT_TRUE(input.pointerHeld);

  InputQueue mouse;
  Input fromMouse;
  mouse.touchDown(0, {5, 5}, /*drivesPointer=*/false);
  mouse.apply(fromMouse);
  EXPECT_EQ(fromMouse.touches.size(), 1u);
  EXPECT_FALSE(fromMouse.pointerWentDown);
}

}  // namespace
}  // namespace velquor::engine
