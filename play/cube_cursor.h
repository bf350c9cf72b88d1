// The keyboard's cursor on the cube. The first arrow shows it on the face
// turned most towards the player, second row, second column; each arrow
// then moves it one cube the arrow's way on the screen: along the row or
// column of its face that points most nearly that way. Past the edge of a
// face it goes on around the edge onto the neighbouring face (the face whose
// outward side points the way it was going), one cube in from that edge, so
// that the arrows alone reach all 56 cubes. Enter or Space taps the cube
// under it, exactly as a finger's tap would. The square of its cube on its
// face is drawn ringed.
#pragma once

#include <array>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class CubeCursor : public platform::Component {
 public:
  // Element n is cube n, set in the scene.
  std::array<platform::Object*, kCubeCount + 1> kubussen{};

  // The cube under the cursor, 0 while it is not shown.
  int cube() const;
  // Its face (0..5 for A..F), and its row and column there (0..3), while shown.
  int face() const { return face_; }
  int row() const;
  int column() const;

  void update() override;

 private:
  void show();
  void step(platform::Vec2 onScreen);
  void outline(bool on) const;

  int face_ = -1;  // none: not shown
  GridPoint place_{};
};

}  // namespace velquor
