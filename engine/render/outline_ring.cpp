/*
 * Makes a ring's geometry in two steps: convexHull or roundedOutline yields a closed outline, and
 * band pushes it out by two distances and fills the space between with triangles. band tells
 * outside from inside by the counter-clockwise order alone, so an outline in the other order would
 * grow inwards.
 */
#include "engine/render/outline_ring.h"

#include <algorithm>

#include "engine/render/rounded_rect.h"

namespace velquor::render {

namespace {
// Positive when o, a, b turn counter-clockwise, zero when they are in line or two coincide.
float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
glm::vec2 outwardNormal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  return length > 0 ? glm::vec2(d.y, -d.x) / length : glm::vec2(0, 0);
}
// A sharp corner's offset grows as the corner narrows; this far at most.
constexpr float kLongestMitre = 4;
}  // namespace

std::array<glm::vec3, 4> sideSquare(glm::vec3 side) {
  // The two axes across the side, whichever axis it faces.
  const glm::vec3 across(side.y != 0 || side.z != 0 ? 1 : 0, side.x != 0 ? 1 : 0, 0);
  const glm::vec3 up = glm::cross(side, across);
  const glm::vec3 centre = side * 0.5f;
  return {centre + (across + up) * 0.5f, centre + (across - up) * 0.5f, centre - (across + up) * 0.5f,
          centre - (across - up) * 0.5f};
}

// Andrew's monotone chain.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(2 * points.size());
  std::size_t k = 0;
  for (const glm::vec2 p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The upper chain runs back from the last point but one; `lower` stops it from popping points of
  // the finished lower chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    const glm::vec2 p = points[i - 1];
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The walk ends on the first point again, so that copy is dropped. Points all in line leave two,
  // for which band draws nothing.
  hull.resize(k - 1);
  return hull;
}

std::vector<glm::vec2> roundedOutline(const platform::Rect& rect, float radius) {
  std::vector<glm::vec2> points;
  std::vector<std::uint32_t> triangles;
  roundedRect(rect, radius, points, triangles);
  // The four arcs' centres come first; the arcs follow counter-clockwise.
  if (points.size() > 4) points.erase(points.begin(), points.begin() + 4);
  return points;
}

void band(const std::vector<glm::vec2>& outline, float from, float to, std::vector<glm::vec2>& points,
          std::vector<std::uint32_t>& triangles) {
  const std::size_t count = outline.size();
  if (count < 3) return;
  const auto first = static_cast<std::uint32_t>(points.size());
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec2 p = outline[i];
    const glm::vec2 before = outwardNormal(outline[(i + count - 1) % count], p);
    const glm::vec2 after = outwardNormal(p, outline[(i + 1) % count]);
    const float meet = 1 + glm::dot(before, after);
    // Dividing by 1 + the cosine of the turn keeps both edges at the full distance: normals (1, 0)
    // and (0, 1) give (1, 1). Near a full reversal the divisor vanishes, so one normal is used
    // alone.
    const glm::vec2 mitre = meet > 1e-3f ? (before + after) / meet : after;
    const glm::vec2 offset =
        glm::length(mitre) > kLongestMitre ? glm::normalize(mitre) * kLongestMitre : mitre;
    points.push_back(p + offset * from);
    points.push_back(p + offset * to);
  }
  // Even points lie at `from`, odd ones at `to`; the modulo joins the last pair to the first.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t a = first + 2 * i, b = first + 2 * ((i + 1) % static_cast<std::uint32_t>(count));
    triangles.insert(triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace velquor::render
