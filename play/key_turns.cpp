/*
 * Reads one key per update and turns the cube or zooms the camera. A turn is held as an axis, a
 * total and the degrees already applied, so land() can add just the remainder and glide() just the
 * next part. turn() has to land the old turn before it overwrites those fields.
 */
#include "play/key_turns.h"

#include <algorithm>

#include "play/rotatie.h"

namespace velquor {

void KeyTurns::update() {
  const auto& key = platform().input().key;
  if (!key) return;
  using platform::Key;
  const platform::Object& eye = object().scene().mainCamera()->object();
  platform::Camera& camera = *object().scene().mainCamera();
  // The same senses as a finger's: a positive angle about the camera's up
  // takes the near side left, about its right takes it up.
  if (key->shift) {
    switch (key->key) {
      case Key::Left:
        return turn(eye.up(), 90);
      case Key::Right:
        return turn(eye.up(), -90);
      case Key::Up:
        return turn(eye.right(), 90);
      case Key::Down:
        return turn(eye.right(), -90);
      default:
        // Plus and Minus go on to the zoom below even with Shift held.
        break;
    }
  }
  if (key->key == Key::Plus || key->key == Key::Minus) {
    const float step = key->key == Key::Plus ? -kZoomStep : kZoomStep;
    camera.fieldOfView = std::clamp(camera.fieldOfView + step, Rotatie::kNarrowest, Rotatie::kWidest);
  }
}

void KeyTurns::turn(platform::Vec3 axis, float degrees) {
  land();
  if (platform().reducedMotion()) {
    object().rotate(axis, degrees);
    return;
  }
  axis_ = axis;
  total_ = degrees;
  turned_ = 0;
  began_ = platform().now();
  startRoutine(glide(++turns_));
}

void KeyTurns::land() {
  object().rotate(axis_, total_ - turned_);
  turned_ = total_;
}

platform::Routine KeyTurns::glide(int turn) {
  while (turn == turns_ && turned_ != total_) {
    co_await platform::wait(0);
    if (turn != turns_) break;
    const double share = std::min(1.0, (platform().now() - began_) / kTurnSeconds);
    // The end uses total_ itself, so the loop's exact comparison is met; 0.05 seconds into a 90
    // degree turn the target is 22.5.
    const float target = share >= 1 ? total_ : total_ * static_cast<float>(share);
    object().rotate(axis_, target - turned_);
    turned_ = target;
  }
}

}  // namespace velquor
