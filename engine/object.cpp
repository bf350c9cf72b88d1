// Scene objects: active flags and the transform hierarchy.
#include "platform/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene.h"

namespace velquor::platform {

Object::Object(Scene& scene, std::string name, Object* parent)
    : scene_(&scene), name_(std::move(name)), parent_(parent) {
  // The parent's list is what carries stopRoutinesInHierarchy() down to this object.
  if (parent_) parent_->children_.push_back(this);
}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (active_ == active) return;
  // Read before active_ changes: under an inactive parent the object was already hidden, so
  // nothing needs stopping.
  const bool wasShown = activeInHierarchy();
  active_ = active;
  // A hidden object's routines end with it; its start waits for the next frame.
  if (wasShown && !activeInHierarchy()) stopRoutinesInHierarchy();
}

void Object::stopRoutinesInHierarchy() {
  for (auto& c : components_) c->stopRoutines();
  for (Object* child : children_) child->stopRoutinesInHierarchy();
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::mat4 Object::worldMatrix() const {
  // Read right to left: scale, then rotation, then translation, so an object's scale doesn't
  // stretch its own offset from the parent.
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::position() const {
  // The local position is a point in the parent's frame, so w is 1 and the parent's translation
  // counts.
  return parent_ ? Vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Object::translate(Vec3 worldDelta) {
  if (!parent_) {
    localPosition_ += worldDelta;
    return;
  }
  const glm::mat4 toLocal = glm::inverse(parent_->worldMatrix());
  // With w 0 the parent's translation drops out; under a parent scaled by 2, a world step of 4
  // adds 2.
  localPosition_ += Vec3(toLocal * glm::vec4(worldDelta, 0));
}

void Object::rotate(Vec3 worldAxis, float degrees) {
  // A zero axis has no direction, and normalising it would put NaN into the rotation.
  if (glm::length(worldAxis) == 0) return;
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis));
  const Quat parentRotation = parent_ ? parent_->rotation() : Quat(1, 0, 0, 0);
  // world' = turn * world, so local' = parent^-1 * turn * parent * local.
  localRotation_ = glm::normalize(glm::inverse(parentRotation) * turn * parentRotation * localRotation_);
}

void Object::attach(std::unique_ptr<Component> component) {
  // The owner is set before the scene sees the component, and registration precedes the move,
  // which empties the pointer.
  component->object_ = this;
  scene_->registerComponent(*component);
  components_.push_back(std::move(component));
}

}  // namespace velquor::platform
