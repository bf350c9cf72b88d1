// Routines resume at the first frame after their pause has passed, end with
// their component, and start components in the configured order.
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"

namespace velquor {
namespace {

using platform::Routine;
using platform::wait;

struct Recorder : platform::Component {
  std::vector<double> stamps;
  Routine ticks(int count, double pause) {
    for (int i = 0; i < count; ++i) {
      // Each pause counts from the frame that resumed the routine, not from the ideal time, so a
      // late frame shifts the later stamps too.
      co_await wait(pause);
      stamps.push_back(platform().now());
    }
  }
};

struct EngineFixture : ::testing::Test {
  // Registers the builder and runs one frame, after which the scene is built and its active
  // components have started. The builder runs again on a later load of "Test", so whatever it
  // captures by reference must still be alive then.
  void load(engine::Engine::SceneBuilder builder) {
    engine.addScene("Test", std::move(builder));
    engine.loadScene("Test");
    clock.frame();
  }
  engine::HeadlessHost host;
  engine::SettingsStore store;
  engine::Engine engine{host, store};
  engine::VirtualClock clock{engine};
};

TEST_F(EngineFixture, PausesEndAtTheFirstFrameAfterTheirTime) {
  Recorder* recorder = nullptr;
  load([&](platform::Scene& s) { recorder = &s.createObject("r").addComponent<Recorder>(); });
  recorder->startRoutine(recorder->ticks(3, 0.04));
  clock.frames(20);
  // Started at frame 1; 0.04 s is 2.4 frames, so each pause lasts three frames.
  ASSERT_EQ(recorder->stamps.size(), 3u);
  // The start is at 1/60 s and the pause ends at 3.4/60, so frame 4 is the first one past it. The
  // next pauses end at 6.4/60 and 9.4/60, which gives frames 7 and 10.
  EXPECT_NEAR(recorder->stamps[0], 4.0 / 60, 1e-9);
  EXPECT_NEAR(recorder->stamps[1], 7.0 / 60, 1e-9);
  EXPECT_NEAR(recorder->stamps[2], 10.0 / 60, 1e-9);
}

TEST_F(EngineFixture, ExactStepsResumeExactlyOnTime) {
  Recorder* recorder = nullptr;
  load([&](platform::Scene& s) { recorder = &s.createObject("r").addComponent<Recorder>(); });
  const double begun = engine.now();
  recorder->startRoutine(recorder->ticks(57, 0.04));
  // Each time is computed from the start instead of adding up steps, so rounding errors do not
  // grow. 57 pauses of 40 frames need 2280 of these 3000 frames; a single resume one frame late
  // would miss the expected 2.28 s by 0.001.
  for (int i = 0; i < 3000; ++i) engine.frame(begun + (i + 1) * 0.001);
  ASSERT_EQ(recorder->stamps.size(), 57u);
  EXPECT_NEAR(recorder->stamps.back() - begun, 2.28, 1e-9);
}

TEST_F(EngineFixture, HidingTheObjectOrReloadingEndsItsRoutines) {
  Recorder* recorder = nullptr;
  load([&](platform::Scene& s) { recorder = &s.createObject("r").addComponent<Recorder>(); });
  recorder->startRoutine(recorder->ticks(100, 0.01));
  clock.frames(2);
  EXPECT_EQ(recorder->runningRoutines(), 1);
  recorder->object().setActive(false);
  // No frame runs in between: hiding the object ends the routine at once.
  EXPECT_EQ(recorder->runningRoutines(), 0);
  const auto stamps = recorder->stamps.size();
  clock.frames(5);
  EXPECT_EQ(recorder->stamps.size(), stamps);

  recorder->object().setActive(true);
  recorder->startRoutine(recorder->ticks(100, 0.01));
  engine.loadScene("Test");
  clock.frame();  // the old scene goes, with the routine still paused in it
  clock.frames(3);
  EXPECT_NE(&engine.scene()->find("r")->scene(), nullptr);
  EXPECT_EQ(engine.scene()->componentsOfType<Recorder>().at(0)->runningRoutines(), 0);
}

// The log is a local of the test body and is gone before the fixture destroys the scene, so log_
// may be used in start but not in a destructor.
struct Named : platform::Component {
  Named(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void start() override { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};
// First and Second add nothing but a type of their own, which is what the start order is keyed on.
struct First : Named {
  using Named::Named;
};
struct Second : Named {
  using Named::Named;
};

TEST_F(EngineFixture, StartOrderIsConfiguredAndInactiveObjectsStartWhenShown) {
  std::vector<std::string> started;
  platform::Object* hidden = nullptr;
  load([&](platform::Scene& s) {
    s.setStartOrder({typeid(First), typeid(Second)});
    s.createObject("a").addComponent<Named>(started, "plain");
    s.createObject("b").addComponent<Second>(started, "second");
    hidden = &s.createObject("c");
    hidden->addComponent<Named>(started, "hidden");
    hidden->setActive(false);
    s.createObject("d").addComponent<First>(started, "first");
  });
  // Creation order was plain, second, first. The configured types come first, and a type that is
  // not listed follows them.
  EXPECT_EQ(started, (std::vector<std::string>{"first", "second", "plain"}));
  hidden->setActive(true);
  clock.frame();
  EXPECT_EQ(started.back(), "hidden");
}

TEST_F(EngineFixture, AnUnknownSceneKeepsTheCurrentOneAndSaysSo) {
  load([](platform::Scene& s) { s.createObject("kept"); });
  engine.loadScene("Nowhere");
  clock.frame();
  EXPECT_NE(engine.scene()->find("kept"), nullptr);
  // Stops the test here if nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(host.logLines.empty());
  EXPECT_NE(host.logLines.back().find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace velquor
