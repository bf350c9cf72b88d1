// Vectors, rotations and colours shared by the game and the engine.
// Coordinates are left-handed: x to the right, y up, z away from the viewer.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velquor::platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// Four 32-bit floats; 1.0 is full intensity. Values above 1 are kept as given
// and clamped only when drawn.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// A button's state colours, then its colour multiplier and fade duration.
struct ColorSet {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  float fade = 0.1f;
  friend bool operator==(const ColorSet&, const ColorSet&) = default;
};

// A rectangle on the screen in pixels, origin at the bottom left, y upwards.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace velquor::platform
