/*
 * Converts between pixels and the world for a perspective camera that looks along its own +z, with
 * pixel y growing upwards. The camera functions share the same frame, aspect and half-height
 * helpers, so a point drawn through viewProjection() lands where projectToPixel() puts it, and
 * rayThroughPixel() leads back to it.
 */
#include "engine/picking.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene.h"

namespace velquor::engine {

using platform::Vec2;
using platform::Vec3;

namespace {
float halfHeightAtUnitDistance(const platform::Camera& camera) {
  // The field of view is the full vertical angle in degrees: 90 gives tan 45, or 1.
  return std::tan(glm::radians(camera.fieldOfView) / 2);
}
platform::Rect frameOf(const platform::Camera& camera, Vec2 screen) {
  const platform::Rect& frame = camera.frame;
  // A camera whose frame has no area uses the whole screen.
  return frame.width > 0 && frame.height > 0 ? frame : platform::Rect{0, 0, screen.x, screen.y};
}
float aspect(const platform::Rect& frame) { return frame.height > 0 ? frame.width / frame.height : 1; }
}  // namespace

Ray rayThroughPixel(const platform::Camera& camera, Vec2 pixel, Vec2 screen) {
  const Object& eye = objectOf(camera);
  const float h = halfHeightAtUnitDistance(camera);
  const platform::Rect f = frameOf(camera, screen);
  // Maps the frame to -1..1: with x 100 and width 400, pixel 400 gives 0.5.
  const float nx = f.width > 0 ? 2 * (pixel.x - f.x) / f.width - 1 : 0;
  const float ny = f.height > 0 ? 2 * (pixel.y - f.y) / f.height - 1 : 0;
  const Vec3 direction = eye.forward() + eye.right() * (nx * h * aspect(f)) + eye.up() * (ny * h);
  return {eye.position(), glm::normalize(direction)};
}

std::optional<float> hitBox(const Ray& ray, const glm::mat4& world, Vec3 size) {
  // In the box's own frame it is axis-aligned; scale carries over to t.
  const glm::mat4 toLocal = glm::inverse(world);
  const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1));
  const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0));
  // nearT is the latest entry and farT the earliest exit over the axes; the ray misses once entry
  // passes exit.
  float nearT = -INFINITY, farT = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (std::abs(direction[axis]) < 1e-12f) {
      // A ray parallel to these two faces never crosses them, so it must already lie between them.
      if (origin[axis] < -half || origin[axis] > half) return std::nullopt;
      continue;
    }
    float t1 = (-half - origin[axis]) / direction[axis];
    float t2 = (half - origin[axis]) / direction[axis];
    if (t1 > t2) std::swap(t1, t2);
    nearT = std::max(nearT, t1);
    farT = std::min(farT, t2);
    if (nearT > farT) return std::nullopt;
  }
  if (farT < 0) return std::nullopt;
  // An origin inside the box has a negative entry, reported as distance 0.
  return std::max(nearT, 0.0f);
}

Vec2 projectToPixel(const platform::Camera& camera, Vec3 world, Vec2 screen) {
  const Object& eye = objectOf(camera);
  const Vec3 local = glm::inverse(eye.rotation()) * (world - eye.position());
  // Dividing by a z behind the eye would mirror the point into view.
  if (local.z <= 0) return {-1, -1};
  const float h = halfHeightAtUnitDistance(camera);
  const platform::Rect f = frameOf(camera, screen);
  const float nx = local.x / (local.z * h * aspect(f));
  const float ny = local.y / (local.z * h);
  return {f.x + (nx + 1) / 2 * f.width, f.y + (ny + 1) / 2 * f.height};
}

glm::mat4 viewProjection(const platform::Camera& camera, Vec2 screen) {
  const Object& eye = objectOf(camera);
  const glm::mat4 view =
      glm::inverse(glm::translate(glm::mat4(1), eye.position()) * glm::mat4_cast(eye.rotation()));
  const platform::Rect f = frameOf(camera, screen);
  const glm::mat4 projection =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect(f), camera.nearPlane, camera.farPlane);
  // The frame's clip space into the screen's: scaled and moved, before the
  // division by w.
  glm::mat4 toScreen(1);
  if (screen.x > 0 && screen.y > 0) {
    // A frame over the left half of the screen gets scale 0.5 and shift -0.5, so -1..1 becomes
    // -1..0.
    toScreen[0][0] = f.width / screen.x;
    toScreen[1][1] = f.height / screen.y;
    toScreen[3][0] = (2 * f.x + f.width) / screen.x - 1;
    toScreen[3][1] = (2 * f.y + f.height) / screen.y - 1;
  }
  return toScreen * projection * view;
}

}  // namespace velquor::engine
