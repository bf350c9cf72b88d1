// The frame loop turned inside out: the browser calls `frame(now)` once per
// animation frame (now in seconds), the first at once, so that the page's next
// paint shows it; after it the page shows that the game is drawn. A frame that
// returns false ends the loop.
#pragma once

#include <cstdint>
#include <functional>

namespace velquor::engine {

class MainLoop {
 public:
  // Starts at once; lives as long as the page.
  explicit MainLoop(std::function<bool(double now)> frame);
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  std::int64_t framesRun() const { return frames_; }

 private:
  void step();

  std::function<bool(double)> frame_;
  std::int64_t frames_ = 0;
};

}  // namespace velquor::engine
