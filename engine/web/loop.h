// Runs a game in the page: the canvas and its WebGL2 context, the renderer,
// the store in localStorage (saved again whenever the page hides), the
// browser's touches and mouse, and the frame loop turned inside out: the
// browser calls a frame in an animation frame, and only when the engine says
// one can change the screen.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_description.h"

namespace velquor::web {

// Starts the game and returns at once (the page keeps it running): 0, or 1
// after the page says why this browser cannot run it.
int run(const engine::GameDescription& game);

// Frames on demand: `frame(now)` (now in seconds) runs in an animation frame
// only while `nextDue()` (on the same clock) says a frame is due; otherwise no
// animation frame is asked for, and a timer wakes the loop shortly before the
// next one falls due. Input and resizes wake it at once. A hidden page runs no
// animation frames, so nothing runs then. The first frame runs at start, so
// that the page's next paint shows it; after it the page shows that the game
// is drawn. A frame that returns false ends the loop.
class MainLoop {
 public:
  MainLoop(std::function<bool(double now)> frame, std::function<double()> nextDue);
  // Lives as long as the page.
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // Runs the first frame now.
  void start();
  // Something changed (input, a resize): a frame in the next animation frame.
  void wake();

  // Every frame run is drawn.
  std::int64_t framesDrawn() const { return frames_; }
  bool frameAsked() const { return frameAsked_; }

 private:
  void step();
  void schedule();

  std::function<bool(double)> frame_;
  std::function<double()> nextDue_;
  std::int64_t frames_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool frameAsked_ = false;
  long timer_ = 0;
};

}  // namespace velquor::web
