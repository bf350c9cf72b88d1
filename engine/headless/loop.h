// The headless backend's loop: virtual time in frames of a constant step, run
// when a script or test says so, counted as an integer so that no rounding
// builds up over a long run.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/engine.h"

namespace velquor::engine {

class VirtualClock {
 public:
  explicit VirtualClock(Engine& engine, double step = 1.0 / 60) : engine_(engine), step_(step) {}

  double time() const { return static_cast<double>(frames_) * step_; }
  double step() const { return step_; }
  std::int64_t framesRun() const { return frames_; }

  // Advances one step and runs the frame at the new time.
  void frame() {
    ++frames_;
    engine_.frame(time());
  }
  void frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) frame();
  }
  // Advances `seconds`, rounded up to whole frames.
  void wait(double seconds) { frames(static_cast<std::int64_t>(std::ceil(seconds / step_ - 1e-9))); }

 private:
  Engine& engine_;
  double step_;
  std::int64_t frames_ = 0;
};

}  // namespace velquor::engine
