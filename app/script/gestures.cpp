/*
 * Plays gestures as pointer and touch events on the engine, and runs the virtual clock one frame
 * after each step so that the game sees the steps apart. Cubes and buttons are first looked up in
 * the loaded scene, and one that is not shown or not reachable throws before any event is sent.
 */
#include "app/script/gestures.h"

#include "app/script/failure.h"
#include "app/script/session.h"
#include "platform/platform.h"
#include "play/klikkleur.h"

namespace velquor::script {

using platform::Vec2;

namespace {
platform::Object& shownCube(const engine::Scene& scene, int number) {
  for (const Klikkleur* cube : scene.componentsOfType<Klikkleur>()) {
    // The first cube with the number decides: if it is inactive the search ends in an error and
    // tries no later one.
    if (cube->kubusNummer != number) continue;
    if (!cube->object().activeInHierarchy())
      throw CommandFailed("cube " + std::to_string(number) + " is not active");
    return cube->object();
  }
  throw CommandFailed("there is no cube " + std::to_string(number));
}

// Of the shown buttons bound to `target`, the first that a tap on its centre
// reaches; several can be shown at once, one lying under another screen.
const platform::Button& reachableButton(const Session& session, const std::string& target) {
  std::string hindrance = "no shown button is bound to " + target;
  bool seen = false;
  for (const platform::Button* button : session.scene().componentsOfType<platform::Button>()) {
    if (button->target() != target || !button->object().activeInHierarchy()) continue;
    const platform::Widget* front = session.engine().widgetAt(button->rect.centre());
    if (front == button) return *button;
    // Only the first unreachable button is described, but the loop goes on, since a later one may
    // still be free.
    if (!seen)
      hindrance = "the button bound to " + target +
                  (front ? " is covered by " + front->object().name() : " takes no presses at its centre");
    seen = true;
  }
  throw CommandFailed(hindrance);
}

// Step 1 of 4 from (0, 0) to (100, 40) gives (25, 10). The casts keep the fraction from being cut
// to a whole number; steps must not be 0.
Vec2 lerp(Vec2 from, Vec2 to, int step, int steps) {
  return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}
}  // namespace

void pressCube(Session& session, int number, Vec2 moved) {
  platform::Object& cube = shownCube(session.scene(), number);
  engine::Engine& engine = session.engine();
  // Projected once, before the press, so the release is measured from the starting point even if
  // the cube moves meanwhile.
  const Vec2 at = engine.project(cube.position());
  engine.pressNextOn(cube);
  engine.events().pointerDown(at);
  session.clock().frame();
  engine.events().pointerUp(at + moved);
  session.clock().frame();
}

void tap(Session& session, Vec2 at) {
  session.engine().events().touchDown(0, at);
  session.clock().frame();
  session.engine().events().touchUp(0, at);
  session.clock().frame();
}

void drag(Session& session, Vec2 from, Vec2 to, int frames) {
  auto& events = session.engine().events();
  events.touchDown(0, from);
  session.clock().frame();
  // Starts at 1, as the finger is already at `from`. With 3 frames the whole drag takes 5,
  // counting the down and the up.
  for (int step = 1; step <= frames; ++step) {
    events.touchMove(0, lerp(from, to, step, frames));
    session.clock().frame();
  }
  events.touchUp(0, to);
  session.clock().frame();
}

void pinch(Session& session, Vec2 centre, float startDistance, float endDistance, int frames) {
  auto& events = session.engine().events();
  const auto fingers = [centre](float distance) {
    const Vec2 half{distance / 2, 0};
    return std::pair{centre - half, centre + half};
  };
  const auto [left, right] = fingers(startDistance);
  events.touchDown(0, left);
  events.touchDown(1, right);
  session.clock().frame();
  for (int step = 1; step <= frames; ++step) {
    // From 200 to 400 in 4 frames the distances are 250, 300, 350 and 400.
    const float distance = startDistance + (endDistance - startDistance) * static_cast<float>(step) / frames;
    const auto [nowLeft, nowRight] = fingers(distance);
    events.touchMove(0, nowLeft);
    events.touchMove(1, nowRight);
    session.clock().frame();
  }
  const auto [endLeft, endRight] = fingers(endDistance);
  events.touchUp(0, endLeft);
  events.touchUp(1, endRight);
  session.clock().frame();
}

void clickButton(Session& session, const std::string& target) {
  tap(session, reachableButton(session, target).rect.centre());
}

}  // namespace velquor::script
