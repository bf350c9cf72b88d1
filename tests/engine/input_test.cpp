// Input events become one frame's pointer and touches; a finger is also the
// primary pointer; no press is lost when down and up fall in one frame; a
// burst of presses is cut back so the game answers as soon as it ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// Clicks as a mouse with SDL's touch events gives them: pointer and finger.
void click(InputQueue& queue, platform::Vec2 at) {
  queue.pointerDown(at);
  queue.touchDown(0, at, /*drivesPointer=*/false);
  queue.touchUp(0, at);
  queue.pointerUp(at);
}

// Frames until the queue is empty, and how many presses began in them.
std::pair<int, int> framesToDrain(InputQueue& queue, Input& input) {
  int frames = 0, presses = 0;
  while (!queue.empty() && frames < 100000) {
    queue.apply(input);
    ++frames;
    presses += input.pointerWentDown;
  }
  return {frames, presses};
}

TEST(InputQueue, ABurstOfTenThousandClicksIsAnsweredWithinFramesOfItsEnd) {
  for (const int framesOfBurst : {1, 4}) {
    SCOPED_TRACE(framesOfBurst);
    std::vector<std::string> log;
    InputQueue queue([&log](std::string_view line) { log.emplace_back(line); });
    Input input;
    for (int frame = 0; frame < framesOfBurst; ++frame) {
      for (int i = 0; i < 10000 / framesOfBurst; ++i) click(queue, {static_cast<float>(i % 500), 7});
      EXPECT_LE(queue.waiting(), InputQueue::kMostWaiting);
      if (frame + 1 < framesOfBurst) queue.apply(input);
    }
    const auto [frames, presses] = framesToDrain(queue, input);
    EXPECT_LE(frames, 3) << "the newest press, and what was held before it, is left";
    EXPECT_LE(presses, 1);
    queue.apply(input);
    EXPECT_FALSE(input.pointerHeld) << "nothing is left held";
    EXPECT_TRUE(input.touches.empty());
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST(InputQueue, APlayersQuickTapsAndALongDragAreNeverDropped) {
  std::vector<std::string> log;
  InputQueue queue([&log](std::string_view line) { log.emplace_back(line); });
  Input input;
  for (int i = 0; i < 3; ++i) click(queue, {10, 10});  // three clicks within one frame
  const auto [frames, presses] = framesToDrain(queue, input);
  EXPECT_EQ(presses, 3);
  EXPECT_GE(frames, 6);

  queue.touchDown(3, {0, 0});
  queue.apply(input);
  for (int i = 1; i <= 5000; ++i) {
    queue.touchMove(3, {static_cast<float>(i), 0});
    queue.touchMove(4, {0, 0});  // no such finger: ignored, and keeps the moves apart
  }
  queue.apply(input);
  EXPECT_EQ(input.touches.at(0).delta, platform::Vec2(5000, 0)) << "the whole drag arrives";
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace velquor::engine
