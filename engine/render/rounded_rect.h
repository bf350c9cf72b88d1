// A rectangle with rounded corners as triangles, so widgets need neither a
// coverage shader nor blending: multisampling smooths the arcs' edges.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/math.h"

namespace velquor::render {

// Appends the corners of triangles that cover `rect` with its corners rounded
// to `radius` pixels (at most half the shorter side) to `points`, and the
// triangles, as indices into `points`, to `triangles`. Each arc has as many
// segments as keep its chords within a quarter pixel of it.
void roundedRect(const platform::Rect& rect, float radius, std::vector<glm::vec2>& points,
                 std::vector<std::uint32_t>& triangles);

}  // namespace velquor::render
