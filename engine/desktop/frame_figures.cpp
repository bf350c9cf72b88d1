/*
 * Call swapped() after each swap and report() once it returns true, because the rate is derived
 * from the timestamps swapped() has stored.
 */
#include "engine/desktop/frame_figures.h"

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace velquor::desktop {

namespace {
// Frames left out of the rate while caches and the driver settle.
constexpr int kWarmUpFrames = 30;

std::int64_t nanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}  // namespace

bool FrameFigures::swapped() {
  ++swapped_;
  lastNs_ = nanoseconds(CLOCK_MONOTONIC);
  if (swapped_ == 1) firstFrameNs_ = nanoseconds(CLOCK_REALTIME);
  // Swap 1 sets a start for short runs; swap 30 replaces it.
  if (swapped_ == 1 || swapped_ == kWarmUpFrames) warmStartNs_ = lastNs_;
  return swapped_ >= frames_;
}

void FrameFigures::report() const {
  // Counts intervals, not swaps: 100 frames leave 70 since swap 30, while 20 frames leave 19 since
  // the first.
  const int counted = swapped_ > kWarmUpFrames ? swapped_ - kWarmUpFrames : swapped_ - 1;
  const double seconds = static_cast<double>(lastNs_ - warmStartNs_) / 1e9;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "figures: first-frame-ns=%lld frames=%d fps=%.1f peak-rss-kb=%ld\n",
               static_cast<long long>(firstFrameNs_), swapped_, seconds > 0 ? counted / seconds : 0.0,
               usage.ru_maxrss);
}

}  // namespace velquor::desktop
