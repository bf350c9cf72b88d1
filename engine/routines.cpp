#include "engine/routines.h"

#include <algorithm>
#include <limits>

namespace velquor::engine {

void Routines::start(platform::Routine routine, const platform::Clock& clock) {
  routine.begin(clock);
  if (!routine.done()) list_.push_back({std::move(routine)});
}

void Routines::stopAll() {
  if (resuming_) {
    // A routine is running right now (it hid its own object); its frame can
    // only go once it has suspended, so mark them all as ended instead.
    for (Entry& e : list_) e.ended = true;
    return;
  }
  list_.clear();
}

int Routines::running() const {
  return static_cast<int>(std::count_if(list_.begin(), list_.end(),
                                        [](const Entry& e) { return !e.routine.done() && !e.ended; }));
}

double Routines::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Entry& e : list_)
    if (!e.routine.done() && !e.ended) due = std::min(due, e.routine.due() - platform::kTimeTolerance);
  return due;
}

void Routines::resumeDue(double now) {
  resuming_ = true;
  // Routines started from inside a routine have run to their first pause
  // already; the count keeps them out of this pass.
  const std::size_t count = list_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = list_[i];
    if (!e.routine.done() && !e.ended && now >= e.routine.due() - platform::kTimeTolerance)
      e.routine.resume();
  }
  resuming_ = false;
  std::erase_if(list_, [](const Entry& e) { return e.routine.done() || e.ended; });
}

}  // namespace velquor::engine
