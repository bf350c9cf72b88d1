// Turning and zoom by touch, and zoom by the mouse wheel.
#include "play/rotatie.h"

#include <algorithm>

#include "platform/platform.h"

namespace velquor {

void Rotatie::start() { ReferentieCamera = &object().scene().mainCamera()->object(); }

void Rotatie::update() {
  const auto& touches = platform().input().touches;
  // A finger moving right turns the side nearest the camera right; up turns it up.
  for (const platform::Touch& touch : touches) {
    object().rotate(ReferentieCamera->up(), kHorizontalTurn * touch.delta.x);
    object().rotate(ReferentieCamera->right(), kVerticalTurn * touch.delta.y);
  }
  if (touches.size() == 2) zoom();
  // A step away from the player narrows the view, as spreading the fingers does.
  if (const float steps = platform().input().wheel; steps != 0) {
    platform::Camera& camera = *object().scene().mainCamera();
    camera.fieldOfView = std::clamp(camera.fieldOfView - steps * kWheelZoom, kNarrowest, kWidest);
  }
}

// Spreading the fingers narrows the view, so the cube looks larger.
void Rotatie::zoom() {
  const auto& touches = platform().input().touches;
  const platform::Touch& a = touches[0];
  const platform::Touch& b = touches[1];
  const float earlier = glm::distance(a.position - a.delta, b.position - b.delta);
  const float current = glm::distance(a.position, b.position);
  platform::Camera& camera = *object().scene().mainCamera();
  camera.fieldOfView = std::clamp(camera.fieldOfView + (earlier - current) * kZoom, kNarrowest, kWidest);
}

}  // namespace velquor
