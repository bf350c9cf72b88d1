// The engine tells a backend when the next frame can change the screen: at
// once for input, starts, scene loads, resizes and asked-for frames; at a
// routine's due time while it pauses; never while everything is still.
#include <gtest/gtest.h>

#include <limits>

#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"
#include "platform/platform.h"

namespace velquor {
namespace {

// Infinities let a due time be compared with any clock time without a special case: minus infinity
// has always passed, plus infinity is never reached.
constexpr double kAtOnce = -std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Pauser : platform::Component {
  int steps = 0;
  // Suspends at the wait and counts only after resuming, so steps tells how many pauses have
  // ended.
  platform::Routine pauses(double pause) {
    co_await platform::wait(pause);
    ++steps;
  }
};

struct FramesOnDemand : ::testing::Test {
  FramesOnDemand() {
    // The load is still due when the constructor ends, so a test must run a frame before it uses
    // pauser or later.
    engine.addScene("Still", [this](platform::Scene& s) {
      pauser = &s.createObject("Pauser").addComponent<Pauser>();
      later = &s.createObject("Later");
      // Made inactive before its component is added, so that component's start stays waiting until
      // a test activates the object.
      later->setActive(false);
      later->addComponent<Pauser>();
    });
    engine.loadScene("Still");
  }
  engine::HeadlessHost host;
  engine::SettingsStore store;
  // Members are built in the order declared: the engine takes host and store, and the clock takes
  // the engine, so this order must stay.
  engine::Engine engine{host, store};
  engine::VirtualClock clock{engine};
  Pauser* pauser = nullptr;
  platform::Object* later = nullptr;
};

TEST_F(FramesOnDemand, AStillSceneNeedsNoFrameUntilSomethingHappens) {
  EXPECT_EQ(engine.nextFrameDue(), kAtOnce) << "a scene load is due";
  clock.frame();
  EXPECT_EQ(engine.nextFrameDue(), kNever) << "nothing runs and a start on an inactive object waits";

  // From here on, one cause at a time makes a frame due at once, and running that frame must use
  // the cause up. Without the frames in between, an earlier cause could hide one that has no
  // effect.
  engine.events().pointerMove({10, 10});
  EXPECT_EQ(engine.nextFrameDue(), kAtOnce) << "input waits";
  clock.frame();
  EXPECT_EQ(engine.nextFrameDue(), kNever);

  engine.resize({800, 600}, 2);
  EXPECT_EQ(engine.nextFrameDue(), kAtOnce) << "the screen changed size";
  clock.frame();
  engine.requestFrame();
  EXPECT_EQ(engine.nextFrameDue(), kAtOnce) << "the backend asked for one";
  clock.frame();
  EXPECT_EQ(engine.nextFrameDue(), kNever);

  later->setActive(true);
  EXPECT_EQ(engine.nextFrameDue(), kAtOnce) << "a start waits on an active object";
  clock.frame();
  EXPECT_EQ(engine.nextFrameDue(), kNever);
}

TEST_F(FramesOnDemand, APausedRoutineIsDueWhenItsPauseEnds) {
  clock.frame();
  pauser->startRoutine(pauser->pauses(0.5));
  const double due = engine.nextFrameDue();
  // The due time is an absolute time on the clock, not the length of the pause.
  EXPECT_NEAR(due, clock.time() + 0.5, 1e-5);
  clock.wait(0.5);
  EXPECT_EQ(pauser->steps, 1) << "the routine ran at its due time";
  EXPECT_EQ(engine.nextFrameDue(), kNever) << "and left nothing due";
}

TEST_F(FramesOnDemand, InputReachesTheGameInLogicalPixels) {
  clock.frame();
  engine.resize({1200, 900}, 3);
  // Down and move fall in separate frames so that the move shows as a delta. At density 3, x
  // becomes 312 / 3 = 104, y 600 / 3 = 200 and the delta 12 / 3 = 4; y is not flipped at this
  // level.
  engine.events().touchDown(0, {300, 600});
  clock.frame();
  engine.events().touchMove(0, {312, 600});
  clock.frame();
  const platform::Input& input = engine.input();
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].position, platform::Vec2(104, 200));
  EXPECT_EQ(input.touches[0].delta, platform::Vec2(4, 0));
  EXPECT_EQ(input.pointerPosition, platform::Vec2(104, 200));
}

}  // namespace
}  // namespace velquor
