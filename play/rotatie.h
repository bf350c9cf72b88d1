// Turns the whole cube by every finger's movement and, while exactly two
// fingers touch, zooms the main camera by the change of their distance. The
// mouse wheel zooms too (a mouse drag arrives as a finger where the backend
// makes it one).
#pragma once

#include "platform/platform.h"

namespace velquor {

class Rotatie : public platform::Component {
 public:
  // The main camera's transform; its up and right are the turning axes.
  platform::Object* ReferentieCamera = nullptr;

  // The field of view's limits, degrees.
  static constexpr float kNarrowest = 34;
  static constexpr float kWidest = 84;

  void start() override;
  void update() override;

 private:
  void zoom();

  static constexpr float kHorizontalTurn = -0.4f;  // degrees a pixel, about the camera's up
  static constexpr float kVerticalTurn = 0.4f;     // degrees a pixel, about the camera's right
  static constexpr float kZoom = 0.1f;             // degrees of field of view a pixel of distance
  static constexpr float kWheelZoom = 3;           // degrees of field of view a wheel step
};

}  // namespace velquor
