// A component's routines: started at once, resumed by the frame loop when
// their pause has passed, and ended all together when the component's object
// is hidden or its scene goes.
#pragma once

#include <vector>

#include "platform/routine.h"

namespace velquor::engine {

class Routines {
 public:
  // Runs the routine up to its first pause, measured on `clock`.
  void start(platform::Routine routine, const platform::Clock& clock);
  void stopAll();
  int running() const;
  // The end of the earliest pause among the running routines; +infinity if none.
  double nextDue() const;
  // Resumes every routine whose pause has passed by `now`.
  void resume(double now) {
    if (!list_.empty()) resumeDue(now);
  }

 private:
  struct Entry {
    platform::Routine routine;
    bool ended = false;  // by its owner; never resumed again
  };
  void resumeDue(double now);

  std::vector<Entry> list_;
  bool resuming_ = false;
};

}  // namespace velquor::engine
