// What a game hands the engine to be run on any backend: its title, a line
// that says what it is (for a backend's help), its scenes, the scene it opens
// with, the tiles its boxes and swatches show, and its version; how its saves
// merge, what a process resets, and what a browser's tests read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/save_merge.h"
#include "platform/tile_set.h"

namespace velquor::platform {

// Builds a scene's objects into an empty scene.
using SceneBuilder = std::function<void(Scene&)>;

struct GameDescription {
  std::string title;
  std::string summary;
  std::vector<std::pair<std::string, SceneBuilder>> scenes;
  std::string firstScene;
  TileSet tiles;
  std::string version = {};  // the line --version prints, such as "velquor 0.1.0\n"
  // How a save merges this copy's changes into a store another copy of the
  // game may have saved meanwhile; empty: the changed keys as they are.
  SaveMerge mergeSaves = {};
  // Puts what the game keeps outside its scenes (class-wide fields) back as a
  // new process finds it: a headless run ends a process and begins the next
  // one in place.
  std::function<void()> resetProcess = {};
  // The screen objects whose own active flags tests read, in a fixed order.
  std::vector<std::string> screens = {};

  // What a phone's browser (the web backend) uses besides: the stored key
  // that is above 0 once the player has finished a puzzle: from then on the
  // browser is asked to keep the store for good.
  std::string finishedKey = {};
};

}  // namespace velquor::platform
