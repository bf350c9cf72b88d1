/*
 * Covers the rectangle with a quad between the four arc centres, a fan of triangles at each corner
 * and a band along each side. The points go in as the four centres, then the arcs corner by
 * corner, an order roundedOutline relies on to strip the centres.
 */
#include "engine/render/rounded_rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velquor::render {

namespace {

constexpr float kChordError = 0.25f;  // pixels
constexpr int kMaxSegments = 16;

// A chord spanning an angle a strays from its arc by r * (1 - cos(a / 2)), solved here for a.
// Radius 8 gives a step of about 0.50, so 3.13 rounds up to 4 segments. The inner min keeps acos
// in its domain for radii under the chord error.
int segmentsFor(float radius) {
  const float step = 2 * std::acos(1 - std::min(kChordError / radius, 1.0f));
  return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / step)), 1, kMaxSegments);
}

}  // namespace

void roundedRect(const platform::Rect& rect, float radius, std::vector<glm::vec2>& points,
                 std::vector<std::uint32_t>& triangles) {
  const auto first = static_cast<std::uint32_t>(points.size());
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
  const float x0 = rect.x + r, y0 = rect.y + r, x1 = rect.x + rect.width - r, y1 = rect.y + rect.height - r;
  // The arcs' centres, counter-clockwise from the lowest x and y; each arc
  // sweeps the quarter turn outside its centre.
  const glm::vec2 centres[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  points.insert(points.end(), centres, centres + 4);
  const std::uint32_t inner[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
  triangles.insert(triangles.end(), inner, inner + 6);
  // With square corners the quad is already the whole rectangle, and segmentsFor must not divide
  // by zero.
  if (r <= 0) return;

  const int segments = segmentsFor(r);
  const auto arcPoints = static_cast<std::uint32_t>(segments + 1);
  for (int corner = 0; corner < 4; ++corner) {
    const std::uint32_t arc = first + 4 + static_cast<std::uint32_t>(corner) * arcPoints;
    for (int s = 0; s <= segments; ++s) {
      // Corner 0 runs from two quarter turns (towards -x) to three (towards -y), and each later
      // corner starts a quarter turn on.
      const float angle =
          std::numbers::pi_v<float> / 2 *
          (static_cast<float>(corner) + 2 + static_cast<float>(s) / static_cast<float>(segments));
      points.push_back(centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle)));
      if (s > 0)
        triangles.insert(triangles.end(), {first + static_cast<std::uint32_t>(corner), arc + s - 1, arc + s});
    }
    // The band between this arc's end and the next arc's start.
    const int next = (corner + 1) % 4;
    // Before the last corner these points are not pushed yet; their index is known because all
    // arcs have equally many.
    const std::uint32_t nextArc = first + 4 + static_cast<std::uint32_t>(next) * arcPoints;
    const std::uint32_t band[6] = {arc + arcPoints - 1,
                                   nextArc,
                                   first + static_cast<std::uint32_t>(next),
                                   arc + arcPoints - 1,
                                   first + static_cast<std::uint32_t>(next),
                                   first + static_cast<std::uint32_t>(corner)};
    triangles.insert(triangles.end(), band, band + 6);
  }
}

}  // namespace velquor::render
