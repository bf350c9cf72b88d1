// What every backend's run function takes: the game as a title, a line that
// says what it is (for a backend's help), its scenes, the scene it opens with,
// the tiles its boxes and swatches show, and its version. Each app/*_main.cpp
// hands one to a backend.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/render/tile_set.h"

namespace velquor::engine {

struct GameDescription {
  std::string title;
  std::string summary;
  std::vector<std::pair<std::string, Engine::SceneBuilder>> scenes;
  std::string firstScene;
  render::TileSet tiles;
  std::string version = {};  // the line --version prints, such as "velquor 0.1.0\n"
  // How a save merges this copy's changes into a store another copy of the
  // game may have saved meanwhile; empty: the changed keys as they are.
  SaveMerge mergeSaves = {};

  // What a phone's browser (the web backend) uses besides:
  // the stored key that is above 0 once the player has finished a puzzle:
  // from then on the browser is asked to keep the store for good;
  std::string finishedKey = {};
  // the screen objects whose active flags the browser tests read.
  std::vector<std::string> screens = {};
};

// Hands the game's scenes to `engine` and asks for the first one (it is
// built at the end of the next frame).
inline void startGame(Engine& engine, const GameDescription& game) {
  for (const auto& [name, builder] : game.scenes) engine.addScene(name, builder);
  engine.loadScene(game.firstScene);
}

}  // namespace velquor::engine
