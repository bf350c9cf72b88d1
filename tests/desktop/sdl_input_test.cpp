// SDL events to the engine's pointer and touches: coordinates flipped to the
// bottom-left origin in drawable pixels, mouse-made fingers that do not drive
// the pointer, and the mouse events SDL makes up from a touch screen dropped.
#include <gtest/gtest.h>

#include "engine/desktop/input.h"

namespace velquor::desktop {
namespace {

using platform::Input;
using platform::Vec2;

// SDL gives mouse positions in window points from the top left. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks an event SDL made from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Unlike the mouse, a finger's x and y are fractions of the window, 0 to 1 from the top left.
SDL_Event finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // A window of 400x300 points drawn at twice the density.
  SdlInputTest() { input.setGeometry({400, 300}, {800, 600}); }
  // Expects true for dropped events too: handle reports that it dealt with the event, not that
  // something was queued.
  void send(const SDL_Event& e) { EXPECT_TRUE(input.handle(e, queue)); }
  // Returns a reference to the one shared state, so the next call changes what an earlier result
  // such as `down` shows; check it before calling again.
  const Input& frame() {
    queue.apply(state);
    return state;
  }
  SdlInput input;
  engine::InputQueue queue;
  Input state;
};

TEST_F(SdlInputTest, MouseIsThePointerInDrawablePixelsFromTheBottomLeft) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  const Input& down = frame();
  EXPECT_TRUE(down.pointerWentDown);
  // Twice the density: x is 100 * 2 = 200, and y is flipped first, (300 - 50) * 2 = 500.
  EXPECT_EQ(down.pointerPosition, Vec2(200, 500));
  EXPECT_TRUE(down.touches.empty());
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 50));
  EXPECT_TRUE(frame().pointerWentUp);
}

TEST_F(SdlInputTest, MouseMadeFingerIsATouchThatLeavesThePointerAlone) {
  send(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.25f));
  const Input& down = frame();
  ASSERT_EQ(down.touches.size(), 1u);
  // Fractions scale by the drawable size: 0.5 * 800 = 400 and (1 - 0.25) * 600 = 450.
  EXPECT_EQ(down.touches[0].position, Vec2(400, 450));
  EXPECT_FALSE(down.pointerWentDown);
  send(finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.75f, 0.25f));
  EXPECT_EQ(frame().touches.at(0).delta, Vec2(200, 0));
}

TEST_F(SdlInputTest, TouchScreenFingerDrivesThePointerAndItsMadeUpMouseEventsAreDropped) {
  send(finger(SDL_FINGERDOWN, 7, 3, 0.25f, 0.5f));
  // The same spot as the finger, in points: 0.25 * 400 = 100 and 0.5 * 300 = 150.
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_TOUCH_MOUSEID));
  const Input& down = frame();
  EXPECT_TRUE(down.pointerWentDown);
  EXPECT_EQ(down.pointerPosition, Vec2(200, 300));
  ASSERT_EQ(down.touches.size(), 1u);
  send(finger(SDL_FINGERUP, 7, 3, 0.25f, 0.5f));
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 150, SDL_TOUCH_MOUSEID));
  const Input& up = frame();
  EXPECT_TRUE(up.pointerWentUp);
  // With the finger already lifted, this shows that the event is dropped for its `which`, not
  // because a touch is in progress.
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(frame().pointerWentDown);
}

TEST_F(SdlInputTest, TwoFingersAreTwoTouches) {
  send(finger(SDL_FINGERDOWN, 7, 1, 0.2f, 0.5f));
  send(finger(SDL_FINGERDOWN, 7, 2, 0.8f, 0.5f));
  EXPECT_EQ(frame().touches.size(), 2u);
  send(finger(SDL_FINGERMOTION, 7, 2, 0.9f, 0.5f));
  const Input& moved = frame();
  // The resting finger must report no movement of its own, while the other moves 0.1 * 800 = 80
  // pixels.
  EXPECT_EQ(moved.touches[0].delta, Vec2(0, 0));
  EXPECT_EQ(moved.touches[1].delta, Vec2(80, 0));
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
  // A false return leaves the event to the caller, and the queue must stay empty.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(input.handle(key, queue));
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace velquor::desktop
