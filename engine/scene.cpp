// The loaded scene: ownership of objects and components, start order, and the
// per-frame passes (start, update, routines).
#include "platform/scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/widgets.h"

namespace velquor::platform {

namespace {
// The engine's own parts have no behaviour of their own per frame.
bool isEnginePart(const Component& c) {
  return dynamic_cast<const Widget*>(&c) || dynamic_cast<const Renderer*>(&c) ||
         dynamic_cast<const BoxCollider*>(&c) || dynamic_cast<const Camera*>(&c);
}
}  // namespace

Scene::~Scene() {
  pending_.clear();
  behaviours_.clear();
  pressableWidgets_.clear();
  colliders_.clear();
  widgets_.clear();
  renderers_.clear();
  components_.clear();
  // Children before parents, so that no routine outlives what it refers to.
  while (!objects_.empty()) objects_.pop_back();
}

Object& Scene::createObject(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), parent));
  return *objects_.back();
}

const Material& Scene::createMaterial(std::string name, int look, bool fixed) {
  materials_.push_back(std::make_unique<Material>(Material{std::move(name), look, fixed}));
  return *materials_.back();
}

Object* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

void Scene::registerComponent(Component& component) {
  components_.push_back(&component);
  if (auto* widget = dynamic_cast<Widget*>(&component)) {
    widgets_.push_back(widget);
    if (!dynamic_cast<Label*>(widget)) pressableWidgets_.push_back(widget);
  }
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) colliders_.push_back(collider);
  if (auto* renderer = dynamic_cast<Renderer*>(&component)) renderers_.push_back(renderer);
  if (isEnginePart(component)) {
    component.started_ = true;
    return;
  }
  behaviours_.push_back(&component);
  pending_.push_back(&component);
}

int Scene::startRank(const Component& component) const {
  const auto it = std::find(startOrder_.begin(), startOrder_.end(), std::type_index(typeid(component)));
  return static_cast<int>(it - startOrder_.begin());
}

void Scene::startPending() {
  if (pending_.empty()) return;
  std::stable_sort(pending_.begin(), pending_.end(),
                   [this](const Component* a, const Component* b) { return startRank(*a) < startRank(*b); });
  // A start may activate objects or add components; they are started in the
  // same pass when the order reaches them, or in the next frame.
  const std::vector<Component*> batch = pending_;
  for (Component* c : batch) {
    if (c->started_ || !c->object().activeInHierarchy()) continue;
    c->started_ = true;
    c->start();
  }
  std::erase_if(pending_, [](const Component* c) { return c->started_; });
}

void Scene::update() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (c->started_ && c->object().activeInHierarchy()) c->update();
  }
}

void Scene::resumeRoutines(double now) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->resumeRoutines(now);
}

void Scene::layout(Vec2 screenSize, float pixelRatio) const {
  if (layout_) layout_(screenSize, pixelRatio);
}

}  // namespace velquor::platform
