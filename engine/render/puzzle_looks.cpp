#include "engine/render/puzzle_looks.h"

#include <cstdio>

namespace velquor::render {

namespace {

std::string vec3Array(const char* name, const std::array<Rgb, 5>& colours) {
  std::string glsl = std::string("const vec3 ") + name + "[5] = vec3[5](";
  for (std::size_t i = 0; i < colours.size(); ++i) {
    char item[64];
    std::snprintf(item, sizeof item, "%svec3(%.3f, %.3f, %.3f)", i ? ", " : "", colours[i].r, colours[i].g,
                  colours[i].b);
    glsl += item;
  }
  return glsl + ");\n";
}

constexpr const char* kSymbolDistance = R"(
float boxDistance(vec2 p, vec2 halfSize) {
  vec2 d = abs(p) - halfSize;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float triangleDistance(vec2 p, float r) {
  const float k = 1.7320508;
  p.x = abs(p.x) - r;
  p.y = p.y + r / k;
  if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
  p.x -= clamp(p.x, -2.0 * r, 0.0);
  return -length(p) * sign(p.y);
}
float symbolDistance(int look, vec2 p) {
  if (look == 1) return length(p) - 0.36;
  if (look == 2) return triangleDistance(p + vec2(0.0, 0.08), 0.46);
  if (look == 3) return boxDistance(p, vec2(0.31));
  return min(boxDistance(p, vec2(0.42, 0.12)), boxDistance(p, vec2(0.12, 0.42)));
}
)";

}  // namespace

std::string puzzleLooksGlsl() {
  return vec3Array("kLook", kLookColours) + vec3Array("kSymbol", kSymbolColours) + kSymbolDistance;
}

}  // namespace velquor::render
