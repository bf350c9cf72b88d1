// Runs a game on the desktop: window, renderer, store, engine and the frame
// loop, until the window is closed, SIGTERM or SIGINT arrives, or the
// requested number of frames is done. The store is saved then, and whenever
// the window is minimised or hidden or the system sends the game to the
// background, so that what the game wrote survives a quit.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/desktop/desktop_options.h"
#include "engine/engine.h"

namespace velquor::desktop {

struct GameDescription {
  std::string title;
  std::string fontPath;
  std::vector<std::pair<std::string, engine::Engine::SceneBuilder>> scenes;
  std::string firstScene;
};

// The process exit code: 0 after a quit, 1 when the game cannot start.
int runDesktopGame(const GameDescription& game, const DesktopOptions& options);

}  // namespace velquor::desktop
