// The engine's own components: how an object is drawn (renderer and its
// material), how presses find it (box collider), and the camera.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace velquor::platform {

// A cube's look. `look` is the colour index it shows (0 grey, 1..4 the puzzle
// colours); `fixed` marks a colour that the puzzle gives.
struct Material {
  std::string name;
  int look = 0;
  bool fixed = false;
};

// Draws its object as a cube of unit size (scaled by the object's transform).
class Renderer : public Component {
 public:
  explicit Renderer(const Material* material = nullptr) : material_(material) {}
  const Material* material() const { return material_; }
  void setMaterial(const Material* material) { material_ = material; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  const Material* material_;
  bool enabled_ = true;
};

// A box of `size`, centred on its object in the object's own frame.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 boxSize = {1, 1, 1}) : size(boxSize) {}
  Vec3 size;
};

// A perspective camera looking along its object's forward axis.
class Camera : public Component {
 public:
  explicit Camera(float verticalFieldOfView = 60) : fieldOfView(verticalFieldOfView) {}
  float fieldOfView;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1000;
};

}  // namespace velquor::platform
