// Camera geometry shared by press picking, scripts and the renderer: the ray
// through a pixel, ray against box, and where a world point lands on screen.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace velquor::engine {

struct Ray {
  platform::Vec3 origin;
  platform::Vec3 direction;  // unit length
};

Ray rayThroughPixel(const platform::Camera& camera, platform::Vec2 pixel, platform::Vec2 screen);
// Distance along the ray to a box of `size` centred in the frame `world`.
std::optional<float> hitBox(const Ray& ray, const glm::mat4& world, platform::Vec3 size);
platform::Vec2 projectToPixel(const platform::Camera& camera, platform::Vec3 world, platform::Vec2 screen);
// View and projection for drawing: left-handed world to clip space.
glm::mat4 viewProjection(const platform::Camera& camera, platform::Vec2 screen);

}  // namespace velquor::engine
