// Timing figures of a run that stops after a set number of frames: when the
// first frame was swapped (wall clock, so a script can subtract its own start
// time), frames per second after a warm-up, and the peak resident memory.
#pragma once

#include <cstdint>

namespace velquor::desktop {

class FrameFigures {
 public:
  explicit FrameFigures(int frames) : frames_(frames) {}
  // After each swap; true once the last frame has been swapped.
  bool swapped();
  // One line on standard error: "figures: first-frame-ns=... fps=... peak-rss-kb=...".
  void report() const;

 private:
  int frames_;
  int swapped_ = 0;
  std::int64_t firstFrameNs_ = 0;
  std::int64_t warmStartNs_ = 0;
  std::int64_t lastNs_ = 0;
};

}  // namespace velquor::desktop
