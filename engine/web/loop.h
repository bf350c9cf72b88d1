// Runs a game in the page: the canvas and its WebGL2 context, the renderer,
// the store in IndexedDB (saved again whenever the page hides), the
// browser's touches and mouse, and the frame loop turned inside out: the
// browser calls a frame in an animation frame, and only when the engine says
// one can change the screen.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/game_description.h"

namespace velquor::web {

// Starts the game and returns 0 at once (the page keeps it running). It
// starts in short tasks of its own, each queued after the last, so that the
// page stays responsive: the context and the renderer, the game, its first
// frame, that frame's drawing. When this browser cannot run it, the page
// says why.
int run(const platform::GameDescription& game);

// What drawing a frame came to.
enum class DrawOutcome {
  drawn,
  skipped,  // nothing draws now (the GL context is lost)
  pending,  // the shader programs are still being built: drawn in a later frame
  failed,   // the renderer cannot draw: the loop ends
};

// Frames on demand: `update(now)` (now in seconds) runs the engine's frame in
// an animation frame only while `nextDue()` (on the same clock) says a frame
// is due, and says whether it is to be drawn; `draw()` then draws it.
// Otherwise no animation frame is asked for, and a timer wakes the loop
// shortly before the next one falls due. Input and resizes wake it at once. A
// hidden page runs no animation frames, so nothing runs then. A drawing that
// is pending is tried again in every animation frame until it is drawn; the
// engine's frames run meanwhile as they would. The first frame runs in a
// task after start, and its drawing in the next, tried again task after task
// until its programs are built (for half a second at most, then in animation
// frames), so that it is drawn as early as can be; after it the page shows
// that the game is drawn.
class MainLoop {
 public:
  MainLoop(std::function<bool(double now)> update, std::function<DrawOutcome()> draw,
           std::function<double()> nextDue);
  // Lives as long as the page.
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // Runs the first frame in the next task.
  void start();
  // Something changed (input, a resize): a frame in the next animation frame.
  void wake();

  std::int64_t framesRun() const { return framesRun_; }
  std::int64_t framesDrawn() const { return framesDrawn_; }
  // Waiting for an animation frame, or for a frame's drawing.
  bool frameAsked() const { return frameAsked_ || drawDue_; }

 private:
  void runFirstFrame();
  void drawFirstFrame();
  void animationFrame();
  void update();
  void draw();
  void schedule();

  std::function<bool(double)> update_;
  std::function<DrawOutcome()> draw_;
  std::function<double()> nextDue_;
  std::int64_t framesRun_ = 0;
  std::int64_t framesDrawn_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool frameAsked_ = false;
  bool drawDue_ = false;  // a frame has run and is not drawn yet
  double firstDrawingTriedUntil_ = 0;
  long timer_ = 0;
};

}  // namespace velquor::web
