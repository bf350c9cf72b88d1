// The scene graph behind platform::Scene and platform::Object: ownership of
// objects, components and materials, the transform hierarchy, the start order,
// the per-frame passes (start, update, routines), and the registries that
// picking and drawing read instead of searching the scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/routines.h"
#include "platform/platform.h"

namespace velquor::engine {

class Object;
class Scene;

// A component with behaviour of its own (not one of the engine's parts), as
// the frame loop keeps it.
struct Behaviour {
  Behaviour(platform::Component& c, Object& o) : component(&c), object(&o) {}
  platform::Component* component;
  Object* object;
  bool started = false;
  Routines routines;
};

//---- Objects ----------------------------------------------------------------

class Object final : public platform::Object {
 public:
  Object(Scene& scene, std::string name, Object* parent);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() = default;

  const std::string& name() const override { return name_; }
  platform::Scene& scene() const override;
  Object* parent() const override { return parent_; }
  std::span<platform::Object* const> children() const override { return children_; }

  bool activeSelf() const override { return active_; }
  bool activeInHierarchy() const override;
  void setActive(bool active) override;

  platform::Vec3 localPosition() const override { return localPosition_; }
  void setLocalPosition(platform::Vec3 position) override { localPosition_ = position; }
  void setLocalScale(platform::Vec3 scale) override { localScale_ = scale; }
  platform::Vec3 position() const override;
  platform::Quat rotation() const override;
  glm::mat4 worldMatrix() const;
  void translate(platform::Vec3 worldDelta) override;
  void rotate(platform::Vec3 worldAxis, float degrees) override;

  std::span<const std::unique_ptr<platform::Component>> components() const override { return components_; }
  // This object's behaviours, in the order they were added.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  void startRoutine(platform::Component& owner, platform::Routine routine) override;
  int runningRoutines(const platform::Component& owner) const override;

 private:
  void attach(std::unique_ptr<platform::Component> component) override;
  Behaviour* behaviourOf(const platform::Component& component) const;
  void stopRoutinesInHierarchy();

  Scene* scene_;
  std::string name_;
  Object* parent_;
  std::vector<platform::Object*> children_;  // engine Objects all
  bool active_ = true;
  platform::Vec3 localPosition_{0, 0, 0};
  platform::Quat localRotation_{1, 0, 0, 0};
  platform::Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<platform::Component>> components_;
  std::vector<Behaviour*> behaviours_;
};

// The engine's own object of a component: every object in an engine scene is one.
inline Object& objectOf(const platform::Component& component) {
  return static_cast<Object&>(component.object());
}

//---- The scene --------------------------------------------------------------

class Scene final : public platform::Scene {
 public:
  explicit Scene(platform::Platform& platform) : platform_(&platform) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  platform::Platform& platform() const override { return *platform_; }
  Object& createObject(std::string name, platform::Object* parent = nullptr) override;
  const platform::Material& createMaterial(std::string name, int tile) override;
  platform::Camera* mainCamera() const override { return mainCamera_; }
  void setMainCamera(platform::Camera& camera) override { mainCamera_ = &camera; }
  void setStartOrder(std::vector<std::type_index> order) override { startOrder_ = std::move(order); }
  void setLayout(Layout layout) override { layout_ = std::move(layout); }

  Object* find(std::string_view name) const;
  // Every component in the order it was added.
  const std::vector<platform::Component*>& components() const { return components_; }
  template <class T>
  std::vector<T*> componentsOfType() const {
    std::vector<T*> found;
    for (platform::Component* c : components_)
      if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    return found;
  }

  // What presses can reach, in the order added: widgets other than labels, and
  // box colliders. Kept as components register, so picking casts nothing.
  const std::vector<platform::Widget*>& pressableWidgets() const { return pressableWidgets_; }
  const std::vector<platform::BoxCollider*>& colliders() const { return colliders_; }
  // What is drawn, in the order added: every widget (labels too), and the
  // renderers. Kept the same way, for the renderer's every frame.
  const std::vector<platform::Widget*>& widgets() const { return widgets_; }
  const std::vector<platform::Renderer*>& renderers() const { return renderers_; }

  // Driven by the engine's frame loop.
  void startPending();
  void update();
  void resumeRoutines(double now);
  void lateUpdate();
  // The earliest frame time at which startPending() or resumeRoutines() has
  // work: -infinity while a component on an active object waits to start,
  // else the end of the earliest routine pause, +infinity when there is none.
  double nextDue() const;
  void layout(platform::Vec2 screenSize, float pixelRatio) const;

 private:
  friend class Object;
  // Files a component that `object` has just taken; its behaviour record, or
  // null for one of the engine's parts.
  Behaviour* registerComponent(platform::Component& component, Object& object);
  int startRank(const platform::Component& component) const;

  platform::Platform* platform_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<platform::Material>> materials_;
  std::vector<platform::Component*> components_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::vector<Behaviour*> pending_;  // not yet started
  std::vector<platform::Widget*> pressableWidgets_;
  std::vector<platform::BoxCollider*> colliders_;
  std::vector<platform::Widget*> widgets_;
  std::vector<platform::Renderer*> renderers_;
  std::vector<std::type_index> startOrder_;
  platform::Camera* mainCamera_ = nullptr;
  Layout layout_;
};

}  // namespace velquor::engine
