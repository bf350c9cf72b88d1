// The keyboard's marks: a band of two tones around a convex outline, dark on
// the inside and light on the outside, so that it stands out against a light
// button face or a coloured box as well as against the dark background. The
// focus ring goes around a button, the cursor's ring around a side of a box.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/math.h"

namespace velquor::render {

// The corners of the side of a unit box centred on the origin that faces
// `side` (a unit axis): the square the keyboard's cursor rings.
std::array<glm::vec3, 4> sideSquare(glm::vec3 side);

// The smallest convex outline around `points`, counter-clockwise.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points);

// The outline of `rect` with its corners rounded to `radius`, counter-clockwise.
std::vector<glm::vec2> roundedOutline(const platform::Rect& rect, float radius);

// Appends the triangles of the band between `outline` (convex,
// counter-clockwise) pushed out by `from` and by `to` pixels.
void band(const std::vector<glm::vec2>& outline, float from, float to, std::vector<glm::vec2>& points,
          std::vector<std::uint32_t>& triangles);

}  // namespace velquor::render
