/*
 * Builds the object tree and runs its components frame by frame. An attached component is owned by
 * its object and filed by raw pointer in the scene's registries; unless it is an engine part it
 * also gets a Behaviour, which the scene owns and the object and the pending list point to.
 * startPending() takes behaviours off that list, and only then do update() and lateUpdate() reach
 * them. Apart from the pending list, the registries only grow until the scene is destroyed. World
 * transforms are worked out from the parents on each call, with nothing cached.
 */
#include "engine/scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <typeinfo>

namespace velquor::engine {

using platform::Component;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;

//---- Objects: active flags, the transform hierarchy, components ------------

Object::Object(Scene& scene, std::string name, Object* parent)
    : scene_(&scene), name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

platform::Scene& Object::scene() const { return *scene_; }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes: under a hidden parent the object was not shown, so flipping its
  // own flag stops nothing.
  const bool wasShown = activeInHierarchy();
  active_ = active;
  // A hidden object's routines end with it; its start waits for the next frame.
  if (wasShown && !activeInHierarchy()) stopRoutinesInHierarchy();
}

void Object::stopRoutinesInHierarchy() {
  for (Behaviour* b : behaviours_) b->routines.stopAll();
  for (platform::Object* child : children_) static_cast<Object*>(child)->stopRoutinesInHierarchy();
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::mat4 Object::worldMatrix() const {
  // Scale acts first, then rotation, then position. With scale 2, a quarter turn about z and
  // position (5,0,0), the point (1,0,0) goes to (2,0,0), (0,2,0) and finally (5,2,0).
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::position() const {
  // An object's own rotation and scale leave its origin in place, so the parent's matrix alone is
  // enough.
  return parent_ ? Vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Object::translate(Vec3 worldDelta) {
  if (!parent_) {
    localPosition_ += worldDelta;
    return;
  }
  const glm::mat4 toLocal = glm::inverse(parent_->worldMatrix());
  // The 0 in w drops the parent's translation, as a delta is a direction. Under an unrotated
  // parent of scale 2, a world delta of (4,0,0) adds (2,0,0) here.
  localPosition_ += Vec3(toLocal * glm::vec4(worldDelta, 0));
}

void Object::rotate(Vec3 worldAxis, float degrees) {
  // Normalizing a zero axis would give NaN, which would then stay in localRotation_.
  if (glm::length(worldAxis) == 0) return;
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis));
  const Quat parentRotation = parent_ ? parent_->rotation() : Quat(1, 0, 0, 0);
  // world' = turn * world, so local' = parent^-1 * turn * parent * local.
  localRotation_ = glm::normalize(glm::inverse(parentRotation) * turn * parentRotation * localRotation_);
}

void Object::attach(std::unique_ptr<Component> component) {
  own(*component);
  // Registered before the move below; moving a unique_ptr leaves the component at its address, so
  // the pointers filed here stay good.
  if (Behaviour* behaviour = scene_->registerComponent(*component, *this)) behaviours_.push_back(behaviour);
  components_.push_back(std::move(component));
}

Behaviour* Object::behaviourOf(const Component& component) const {
  for (Behaviour* b : behaviours_)
    if (b->component == &component) return b;
  return nullptr;
}

void Object::startRoutine(Component& owner, platform::Routine routine) {
  // The engine's parts run no routines: one handed to them is dropped unstarted.
  if (Behaviour* behaviour = behaviourOf(owner))
    behaviour->routines.start(std::move(routine), scene_->platform());
}

int Object::runningRoutines(const Component& owner) const {
  const Behaviour* behaviour = behaviourOf(owner);
  return behaviour ? behaviour->routines.running() : 0;
}

//---- The scene: ownership, start order, the per-frame passes ---------------

namespace {
// The engine's own parts have no behaviour of their own per frame.
bool isEnginePart(const Component& c) {
  // The casts match derived classes too, so a type built on one of these gets no Behaviour and its
  // start() and update() are not called by the scene.
  return dynamic_cast<const platform::Widget*>(&c) || dynamic_cast<const platform::Renderer*>(&c) ||
         dynamic_cast<const platform::BoxCollider*>(&c) || dynamic_cast<const platform::Camera*>(&c);
}
}  // namespace

Scene::~Scene() {
  // pending_ points into behaviours_, so it is emptied before them.
  pending_.clear();
  // Every routine first, while everything it may refer to is still there.
  behaviours_.clear();
  pressableWidgets_.clear();
  colliders_.clear();
  widgets_.clear();
  renderers_.clear();
  components_.clear();
  // Children before parents.
  while (!objects_.empty()) objects_.pop_back();
}

Object& Scene::createObject(std::string name, platform::Object* parent) {
  // A parent has to exist before it can be passed in, so it sits earlier in objects_ than its
  // children; the destructor relies on this when it pops from the back.
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), static_cast<Object*>(parent)));
  return *objects_.back();
}

const platform::Material& Scene::createMaterial(std::string name, int tile) {
  materials_.push_back(std::make_unique<platform::Material>(platform::Material{std::move(name), tile}));
  return *materials_.back();
}

Object* Scene::find(std::string_view name) const {
  // Creation order decides between equal names, and hidden objects are found too.
  for (const auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

Behaviour* Scene::registerComponent(Component& component, Object& object) {
  components_.push_back(&component);
  if (auto* widget = dynamic_cast<platform::Widget*>(&component)) {
    widgets_.push_back(widget);
    if (!dynamic_cast<platform::Label*>(widget)) pressableWidgets_.push_back(widget);
  }
  if (auto* collider = dynamic_cast<platform::BoxCollider*>(&component)) colliders_.push_back(collider);
  if (auto* renderer = dynamic_cast<platform::Renderer*>(&component)) renderers_.push_back(renderer);
  if (isEnginePart(component)) return nullptr;
  // Held by unique_ptr so that this address survives the vector's growth.
  Behaviour* behaviour = behaviours_.emplace_back(std::make_unique<Behaviour>(component, object)).get();
  pending_.push_back(behaviour);
  return behaviour;
}

int Scene::startRank(const Component& component) const {
  // The exact type is compared, not its bases. With two types listed they rank 0 and 1, and every
  // unlisted type ranks 2, after them.
  const auto it = std::find(startOrder_.begin(), startOrder_.end(), std::type_index(typeid(component)));
  return static_cast<int>(it - startOrder_.begin());
}

void Scene::startPending() {
  if (pending_.empty()) return;
  // Being stable, the sort keeps behaviours of equal rank in their present order.
  std::stable_sort(pending_.begin(), pending_.end(), [this](const Behaviour* a, const Behaviour* b) {
    return startRank(*a->component) < startRank(*b->component);
  });
  // A start may activate objects or add components; they are started in the
  // same pass when the order reaches them, or in the next frame.
  const std::vector<Behaviour*> batch = pending_;
  // Walks the copy because start() may append to pending_ and reallocate it. A behaviour on a
  // hidden object is skipped and stays pending until a pass finds it active.
  for (Behaviour* b : batch) {
    if (b->started || !b->object->activeInHierarchy()) continue;
    b->started = true;
    b->component->start();
  }
  std::erase_if(pending_, [](const Behaviour* b) { return b->started; });
}

void Scene::update() {
  // By index: an update may add components, and so behaviours.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    // Refers to the Behaviour itself, not to the vector's slot, so it stays valid if the update
    // adds components. Those are not started yet, so this pass skips them.
    const Behaviour& b = *behaviours_[i];
    if (b.started && b.object->activeInHierarchy()) b.component->update();
  }
}

void Scene::lateUpdate() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    const Behaviour& b = *behaviours_[i];
    // Checked afresh, so an object hidden during update() gets no lateUpdate() in that frame.
    if (b.started && b.object->activeInHierarchy()) b.component->lateUpdate();
  }
}

void Scene::resumeRoutines(double now) {
  // Activity is not checked here, since setActive() ends the routines when an object is hidden.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->routines.resume(now);
}

double Scene::nextDue() const {
  // Components on hidden objects must not count, or the scene would be due at once for as long as
  // they stay hidden.
  for (const Behaviour* b : pending_)
    if (!b->started && b->object->activeInHierarchy()) return -std::numeric_limits<double>::infinity();
  double due = std::numeric_limits<double>::infinity();
  for (const auto& b : behaviours_) due = std::min(due, b->routines.nextDue());
  return due;
}

void Scene::layout(Vec2 screenSize, float pixelRatio) const {
  if (layout_) layout_(screenSize, pixelRatio);
}

}  // namespace velquor::engine
