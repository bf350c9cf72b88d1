#include "engine/render/puzzle_looks.h"

#include <algorithm>
#include <cmath>

namespace velquor::render {

namespace {

float boxDistance(float x, float y, float halfX, float halfY) {
  const float dx = std::abs(x) - halfX, dy = std::abs(y) - halfY;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

// An upright equilateral triangle of circumradius-like size r, centred on 0.
float triangleDistance(float x, float y, float r) {
  const float k = std::sqrt(3.0f);
  x = std::abs(x) - r;
  y = y + r / k;
  if (x + k * y > 0) {
    const float nx = (x - k * y) / 2, ny = (-k * x - y) / 2;
    x = nx;
    y = ny;
  }
  x -= std::clamp(x, -2 * r, 0.0f);
  return -std::hypot(x, y) * (y > 0 ? 1.0f : -1.0f);
}

// Signed distance from (x, y), -1..1 across the face with y up, to the look's
// symbol; negative inside.
float symbolDistance(int look, float x, float y) {
  switch (look) {
    case 1:
      return std::hypot(x, y) - 0.36f;
    case 2:
      return triangleDistance(x, y + 0.08f, 0.46f);
    case 3:
      return boxDistance(x, y, 0.31f, 0.31f);
    default:
      return std::min(boxDistance(x, y, 0.42f, 0.12f), boxDistance(x, y, 0.12f, 0.42f));
  }
}

// How much of a texel a shape covers, from the distance to its edge.
float coverage(float distance, float texel) { return std::clamp(0.5f - distance / texel, 0.0f, 1.0f); }

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

std::vector<unsigned char> drawLookTiles() {
  constexpr int n = kLookTileSize;
  constexpr float texel = 2.0f / n;
  std::vector<unsigned char> rgba(static_cast<std::size_t>(kLookTiles) * n * n * 4);
  auto out = rgba.begin();
  for (int tile = 0; tile < kLookTiles; ++tile) {
    const int look = tile % 5;
    const bool fixed = tile >= 5;
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column) {
        const float x = (static_cast<float>(column) + 0.5f) * texel - 1;
        const float y = (static_cast<float>(row) + 0.5f) * texel - 1;
        Rgb colour = kLookColours[static_cast<std::size_t>(look)];
        if (look > 0)
          colour = mix(colour, kSymbolColours[look], 0.9f * coverage(symbolDistance(look, x, y), texel));
        if (fixed) {
          // A given cube: an engraved frame inside the rim says it cannot change.
          const float frame = std::abs(std::max(std::abs(x), std::abs(y)) - 0.74f) - 0.05f;
          const float dark = 1 - 0.45f * coverage(frame, texel);
          colour = {colour.r * dark, colour.g * dark, colour.b * dark};
        }
        // The rim darkens towards the cube's edges, so each face's grid reads at a glance.
        const float rim = 1 - 0.45f * smoothstep(0.80f, 1.0f, std::max(std::abs(x), std::abs(y)));
        colour = {colour.r * rim, colour.g * rim, colour.b * rim};
        for (float channel : {colour.r, colour.g, colour.b, 1.0f})
          *out++ = static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
      }
  }
  return rgba;
}

}  // namespace velquor::render
