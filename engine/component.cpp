// Components' routines: started at once, resumed by the frame loop when due.
#include "platform/component.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/scene.h"

namespace velquor::platform {

Platform& Component::platform() const { return object_->scene().platform(); }

void Component::startRoutine(Routine routine) {
  routine.begin(platform());
  if (!routine.done()) routines_.push_back(std::move(routine));
}

void Component::stopRoutines() {
  if (resuming_) {
    // A routine is running right now (it hid its own object); its frame can
    // only go once it has suspended, so mark them all as ended instead.
    for (auto& r : routines_) r.cancel();
    return;
  }
  routines_.clear();
}

int Component::runningRoutines() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const Routine& r) { return !r.done() && !r.cancelled(); }));
}

void Component::resumeRoutines(double now) {
  if (routines_.empty()) return;
  resuming_ = true;
  // Routines started from inside a routine have run to their first pause
  // already; the count keeps them out of this pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine& r = routines_[i];
    if (!r.done() && !r.cancelled() && now >= r.due() - kTimeTolerance) r.resume();
  }
  resuming_ = false;
  std::erase_if(routines_, [](const Routine& r) { return r.done() || r.cancelled(); });
}

}  // namespace velquor::platform
