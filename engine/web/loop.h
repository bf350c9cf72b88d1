// Runs a game in the page: the canvas and its WebGL2 context, the renderer,
// the store in localStorage (saved again whenever the page hides), the
// browser's touches and mouse, and the frame loop turned inside out: the
// browser calls a frame once per animation frame.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_description.h"

namespace velquor::web {

// Starts the game and returns at once (the page keeps it running): 0, or 1
// after the page says why this browser cannot run it.
int run(const engine::GameDescription& game);

// The browser calls `frame(now)` once per animation frame (now in seconds),
// the first at once, so that the page's next paint shows it; after it the
// page shows that the game is drawn. A frame that returns false ends the loop.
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

}  // namespace velquor::web
