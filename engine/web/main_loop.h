// The frame loop turned inside out: the browser calls `frame(now)` once per
// animation frame (now in seconds); after the first one the page shows that
// the game is drawn.
#pragma once

#include <cstdint>
#include <functional>

namespace velquor::engine {

class MainLoop {
 public:
  // Starts at once; lives as long as the page.
  explicit MainLoop(std::function<void(double now)> frame);
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  std::int64_t framesRun() const { return frames_; }

 private:
  void step();

  std::function<void(double)> frame_;
  std::int64_t frames_ = 0;
};

}  // namespace velquor::engine
