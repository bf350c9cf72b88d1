// The cube by keyboard: Shift and an arrow turn it a quarter turn about the
// screen's axes (the side nearest the player goes the arrow's way), Plus and
// Minus zoom within the field of view's limits. A turn glides over a fifth of
// a second, or jumps when the system asks for reduced motion; a new turn
// first lands the one still gliding.
#pragma once

#include "platform/platform.h"

namespace velquor {

class KeyTurns : public platform::Component {
 public:
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kZoomStep = 5;  // degrees of field of view a key press

  void update() override;

 private:
  void turn(platform::Vec3 axis, float degrees);
  void land();
  platform::Routine glide(int turn);

  platform::Vec3 axis_{0, 1, 0};
  float total_ = 0;
  float turned_ = 0;
  double began_ = 0;
  int turns_ = 0;  // counts turns, so that a gliding routine knows when it is overtaken
};

}  // namespace velquor
