// A scene object: a name, an active flag, a place in the transform hierarchy
// and the components attached to it. Coordinates are left-handed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace velquor::platform {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name, Object* parent);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  Scene& scene() const { return *scene_; }
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position) { localPosition_ = position; }
  void setLocalRotation(Quat rotation) { localRotation_ = rotation; }
  void setLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;  // world
  Quat rotation() const;  // world
  glm::mat4 worldMatrix() const;
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  // Moves by a vector given along the world axes.
  void translate(Vec3 worldDelta);
  // Turns in place about a world-space axis through this object's position;
  // a positive angle turns by the left-hand rule.
  void rotate(Vec3 worldAxis, float degrees);

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* component() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  // Searches this object, then its children depth first.
  template <class T>
  T* componentInChildren() const {
    if (T* own = component<T>()) return own;
    for (Object* child : children_)
      if (T* found = child->componentInChildren<T>()) return found;
    return nullptr;
  }

 private:
  void attach(std::unique_ptr<Component> component);
  void stopRoutinesInHierarchy();

  Scene* scene_;
  std::string name_;
  Object* parent_;
  std::vector<Object*> children_;
  bool active_ = true;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace velquor::platform
