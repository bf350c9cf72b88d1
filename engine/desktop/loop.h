// Runs a game on the desktop: window, renderer, store, engine and the frame
// loop, until the window is closed, SIGTERM, SIGINT, SIGHUP or SIGQUIT
// arrives, or the requested number of frames is done. The store is saved
// then, at the end of every frame that changed it, whenever the window is
// minimised or hidden or the system sends the game to the background, and
// when the X server connection is lost.
#pragma once

#include <cstdint>

#include "engine/desktop/options.h"
#include "platform/game_description.h"

namespace velquor::desktop {

// The process exit code: 0 after a quit; 1 when the game cannot start (or
// the X server connection was lost); 2 when `--store` names a path that
// cannot hold a store; 3 when the progress could not be saved at the end.
int run(const platform::GameDescription& game, const DesktopOptions& options);

// The same after reading the command line: 2, after a line on standard
// error, when it is not valid; 0 after printing the help or the version when
// asked.
int run(const platform::GameDescription& game, int argc, char** argv);

// ---- Figures of a run that stops after a set number of frames

// When the first frame was swapped (wall clock, so a script can subtract its
// own start time), frames per second after a warm-up, and the peak resident
// memory.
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
