// The base of every behaviour attached to a scene object: lifecycle events
// (start, every frame, press begin and end) and the routines it owns.
#pragma once

#include <vector>

#include "platform/routine.h"

namespace velquor::platform {

class Object;
class Platform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // When the scene starts, or when an inactive object is first activated.
  virtual void start() {}
  // Every frame while the object is active.
  virtual void update() {}
  // The primary pointer went down over this object's collider.
  virtual void pressBegin() {}
  // The primary pointer was released after a press that began on this object.
  virtual void pressEnd() {}

  Object& object() const { return *object_; }
  Platform& platform() const;

  // Runs the routine up to its first pause now; the frame loop does the rest.
  void startRoutine(Routine routine);
  // Ends every routine of this component (its object was deactivated).
  void stopRoutines();
  int runningRoutines() const;

  bool started() const { return started_; }

 private:
  friend class Object;
  friend class Scene;
  void resumeRoutines(double now);

  Object* object_ = nullptr;
  bool started_ = false;
  bool resuming_ = false;
  std::vector<Routine> routines_;
};

}  // namespace velquor::platform
