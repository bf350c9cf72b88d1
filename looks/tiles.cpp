#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "looks/looks.h"

namespace velquor::looks {

namespace {

struct Rgb {
  float r, g, b;
};

// By colour index: 0 grey; 1 blue, 2 orange, 3 yellow, 4 purple. The
// symbol is light on the dark colours, dark on the light ones.
struct Look {
  Rgb face, symbol;
};
constexpr std::array<Look, kColours> kLooks{{
    {{0.72f, 0.74f, 0.78f}, {0.72f, 0.74f, 0.78f}},
    {{0.12f, 0.44f, 0.80f}, {1.00f, 1.00f, 1.00f}},
    {{0.93f, 0.52f, 0.06f}, {0.36f, 0.18f, 0.00f}},
    {{0.96f, 0.85f, 0.23f}, {0.42f, 0.33f, 0.00f}},
    {{0.76f, 0.40f, 0.72f}, {1.00f, 1.00f, 1.00f}},
}};

// std::hypot guards against overflow these small values never reach, and
// costs the web build several times as much.
float length(float x, float y) { return std::sqrt(x * x + y * y); }

float boxDistance(float x, float y, float halfX, float halfY) {
  const float dx = std::abs(x) - halfX, dy = std::abs(y) - halfY;
  return length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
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
  return -length(x, y) * (y > 0 ? 1.0f : -1.0f);
}

// Signed distance from (x, y), -1..1 across the face with y up, to the look's
// symbol; negative inside.
float symbolDistance(int look, float x, float y) {
  switch (look) {
    case 1:
      return length(x, y) - 0.36f;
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

Rgb scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A given cube stands out at phone size by a raised plate with a deep frame
// and a pin in each corner, as if pinned in place; its colour and symbol stay.
constexpr float kPinAt = 0.6f;  // from the middle, on both axes
constexpr float kPinRadius = 0.1f;
constexpr Rgb kPinMetal{0.95f, 0.95f, 0.92f};
constexpr Rgb kPinShadow{0.10f, 0.10f, 0.12f};

Rgb givenLook(Rgb face, float x, float y, float texel) {
  const float edge = std::max(std::abs(x), std::abs(y));
  // Lit from above: the plate's top edge bright, its bottom dark, its sides between.
  const float bevel = smoothstep(0.78f, 0.86f, edge);
  const float light = y > std::abs(x) ? 1.35f : y < -std::abs(x) ? 0.45f : 0.7f;
  Rgb colour = scaled(face, 1 + (light - 1) * bevel);
  // A deep groove around the plate, inside the bevel.
  colour = scaled(colour, 1 - 0.7f * coverage(std::abs(edge - 0.74f) - 0.035f, texel));
  for (const float py : {-kPinAt, kPinAt}) {
    const float pin = length(std::abs(x) - kPinAt, y - py);
    colour = mix(colour, kPinShadow, coverage(pin - kPinRadius - 0.035f, texel));
    colour = mix(colour, kPinMetal, coverage(pin - kPinRadius, texel));
  }
  return colour;
}

}  // namespace

std::vector<unsigned char> drawTiles() {
  constexpr int n = kTileSize;
  constexpr float texel = 2.0f / n;
  constexpr std::size_t tileBytes = static_cast<std::size_t>(n) * n * 4;
  std::vector<unsigned char> rgba(kTileCount * tileBytes);
  auto store = [&](int tile, std::size_t at, Rgb colour) {
    unsigned char* out = rgba.data() + static_cast<std::size_t>(tile) * tileBytes + at;
    for (float channel : {colour.r, colour.g, colour.b, 1.0f})
      *out++ = static_cast<unsigned char>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
  };
  // Every look is symmetric about the tile's upright centre line: each texel
  // of the left half is worked out once and mirrored.
  for (int look = 0; look < kColours; ++look)
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n / 2; ++column) {
        const float x = (static_cast<float>(column) + 0.5f) * texel - 1;
        const float y = (static_cast<float>(row) + 0.5f) * texel - 1;
        const float edge = std::max(std::abs(x), std::abs(y));
        const Look& shown = kLooks[static_cast<std::size_t>(look)];
        Rgb colour = shown.face;
        if (look > 0) colour = mix(colour, shown.symbol, 0.9f * coverage(symbolDistance(look, x, y), texel));
        const Rgb given = givenLook(colour, x, y, texel);
        // The rim darkens towards the cube's edges, so each face's grid reads at a glance.
        colour = scaled(colour, 1 - 0.45f * smoothstep(0.80f, 1.0f, edge));
        for (const int at : {column, n - 1 - column}) {
          const std::size_t texelAt = (static_cast<std::size_t>(row) * n + static_cast<std::size_t>(at)) * 4;
          store(look, texelAt, colour);
          store(kColours + look, texelAt, given);
        }
      }
  return rgba;
}

}  // namespace velquor::looks
