// Presses find the nearest active box under the pointer, widgets first; a
// projected centre picks its own object back; a box hidden while it is held
// gets no end of its press.
#include "engine/picking.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"

namespace velquor {
namespace {

// Counts the calls, so a test can tell which box took a press and whether its end arrived.
struct PressCounter : platform::Component {
  int begun = 0, ended = 0;
  void pressBegin() override { ++begun; }
  void pressEnd() override { ++ended; }
};

// Members are initialised in order, so host and store exist before the engine built from them. The
// pointers are filled by the scene builder and point into the loaded scene.
struct PickingFixture : ::testing::Test {
  PickingFixture() {
    engine.addScene("Boxes", [this](platform::Scene& s) {
      auto& eye = s.createObject("camera");
      eye.setLocalPosition({0, 0, -10});
      s.setMainCamera(eye.addComponent<platform::Camera>(40));
      for (int i = 0; i < 2; ++i) {
        auto& box = s.createObject("box" + std::to_string(i));
        box.setLocalPosition({0, 0, i * 2.0f});  // box1 stands behind box0
        box.addComponent<platform::BoxCollider>();
        counters[i] = &box.addComponent<PressCounter>();
      }
      auto& panel = s.createObject("panel");
      blocker = &panel.addComponent<platform::Panel>();
      // The panel covers only a corner and the button a quarter of it, so the screen centre stays
      // free for the boxes, and (70, 70) is on the panel but off the button.
      blocker->rect = {0, 0, 100, 100};
      button = &panel.addComponent<platform::Button>();
      button->rect = {0, 0, 50, 50};
      button->bind("Count", [this] { ++clicks; });
    });
    engine.resize({1080, 1920});
    engine.loadScene("Boxes");
    clock.frame();
  }
  // A frame follows each event, so the press is handled before the release arrives.
  void click(platform::Vec2 at, platform::Vec2 release) {
    engine.events().pointerDown(at);
    clock.frame();
    engine.events().pointerUp(release);
    clock.frame();
  }

  engine::HeadlessHost host;
  engine::SettingsStore store;
  engine::Engine engine{host, store};
  engine::VirtualClock clock{engine};
  PressCounter* counters[2]{};
  platform::Panel* blocker = nullptr;
  platform::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PickingFixture, TheNearestBoxTakesThePressAndItsEndWherePointerIsReleased) {
  click({540, 960}, {900, 100});
  EXPECT_EQ(counters[0]->begun, 1);
  EXPECT_EQ(counters[0]->ended, 1);
  EXPECT_EQ(counters[1]->begun, 0);
}

TEST_F(PickingFixture, ProjectedCentresLandOnTheirObjects) {
  const auto centre = engine.project(engine.scene()->find("box0")->position());
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 960, 1e-3);
  EXPECT_EQ(engine.objectAt(centre), engine.scene()->find("box0"));
  // Both widgets cover (5, 5), so null here also shows that objectAt does not report them.
  EXPECT_EQ(engine.objectAt({5, 5}), nullptr);
}

TEST_F(PickingFixture, ForcedPressesReachHiddenBoxes) {
  // box1 is active but stands behind box0, so an ordinary press at the centre would go to box0.
  engine.pressNextOn(*engine.scene()->find("box1"));
  click({540, 960}, {540, 960});
  EXPECT_EQ(counters[1]->begun, 1);
  EXPECT_EQ(counters[0]->begun, 0);
}

TEST_F(PickingFixture, WidgetsTakePressesBeforeBoxes) {
  click({10, 10}, {12, 12});
  EXPECT_EQ(clicks, 1);
  click({10, 10}, {70, 70});  // released off the button: no click
  EXPECT_EQ(clicks, 1);
  blocker->rect = {0, 0, 1080, 1920};
  click({540, 960}, {540, 960});
  EXPECT_EQ(counters[0]->begun, 0);
  // Button and panel are components of one object, so this hides both and the next centre press
  // gets through.
  blocker->object().setActive(false);
  click({540, 960}, {540, 960});
  EXPECT_EQ(counters[0]->begun, 1);
}

TEST_F(PickingFixture, APressWhoseObjectIsHiddenBeforeTheReleaseIsDropped) {
  engine.events().pointerDown({540, 960});
  clock.frame();
  engine.scene()->find("box0")->setActive(false);
  engine.events().pointerUp({540, 960});
  clock.frame();
  EXPECT_EQ(counters[0]->begun, 1);
  EXPECT_EQ(counters[0]->ended, 0);
  // With box0 hidden, box1 is the box under the release point, yet it must not get the end of a
  // press it never began.
  EXPECT_EQ(counters[1]->ended, 0);
}

}  // namespace
}  // namespace velquor
