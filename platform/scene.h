// A loaded scene: it owns every object, component and material, starts the
// components in the configured order, and offers them the platform services.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/parts.h"
#include "platform/platform.h"

namespace velquor::platform {

class Widget;

class Scene {
 public:
  using Layout = std::function<void(Vec2 screenSize, float pixelRatio)>;

  explicit Scene(Platform& platform) : platform_(&platform) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Platform& platform() const { return *platform_; }

  Object& createObject(std::string name, Object* parent = nullptr);
  const Material& createMaterial(std::string name, int look, bool fixed = false);
  Object* find(std::string_view name) const;
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // Every component in the order it was added.
  const std::vector<Component*>& components() const { return components_; }
  template <class T>
  std::vector<T*> componentsOfType() const {
    std::vector<T*> found;
    for (Component* c : components_)
      if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    return found;
  }

  // What presses can reach, in the order added: widgets other than labels, and
  // box colliders. Kept as components register, so picking casts nothing.
  const std::vector<Widget*>& pressableWidgets() const { return pressableWidgets_; }
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }
  // What is drawn, in the order added: every widget (labels too), and the
  // renderers. Kept the same way, for the renderer's every frame.
  const std::vector<Widget*>& widgets() const { return widgets_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }

  Camera* mainCamera() const { return mainCamera_; }
  void setMainCamera(Camera& camera) { mainCamera_ = &camera; }

  // Components of these types start first, in this order; the rest follow in
  // the order they were added.
  void setStartOrder(std::vector<std::type_index> order) { startOrder_ = std::move(order); }
  // Places the widgets for a screen size; called at start and on every resize.
  void setLayout(Layout layout) { layout_ = std::move(layout); }

  // Driven by the engine's frame loop.
  void startPending();
  void update();
  void resumeRoutines(double now);
  void layout(Vec2 screenSize, float pixelRatio) const;

 private:
  friend class Object;
  void registerComponent(Component& component);
  int startRank(const Component& component) const;

  Platform* platform_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Material>> materials_;
  std::vector<Component*> components_;
  std::vector<Component*> behaviours_;  // components with behaviour of their own
  std::vector<Component*> pending_;     // behaviours not yet started
  std::vector<Widget*> pressableWidgets_;
  std::vector<BoxCollider*> colliders_;
  std::vector<Widget*> widgets_;
  std::vector<Renderer*> renderers_;
  std::vector<std::type_index> startOrder_;
  Camera* mainCamera_ = nullptr;
  Layout layout_;
};

}  // namespace velquor::platform
