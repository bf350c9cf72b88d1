// One run of a game, as every backend runs it: the settings store and the
// engine, made from the game's description, the backend's host and the file
// its store lives in. A backend adds the clock, the events and the drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/settings_store.h"
#include "platform/game_description.h"

namespace velquor::engine {

class Game {
 public:
  // Without a file the store lives in memory only. The game's class-wide
  // fields start as a new process finds them.
  Game(platform::GameDescription description, Host& host, std::unique_ptr<StoreFile> file,
       std::uint64_t seed = 1);
  // The class-wide fields go back to their start values for a next game.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Asks for the first scene: it is built at the end of the next frame.
  void start();
  // The process ends and a new one begins in place: class-wide fields back at
  // their start values, unsaved writes lost, a new engine with no scene.
  void restart();

  const platform::GameDescription& description() const { return description_; }
  Engine& engine() const { return *engine_; }
  SettingsStore& store() { return store_; }
  const SettingsStore& store() const { return store_; }

 private:
  void beginProcess();
  void resetProcess() const;

  platform::GameDescription description_;
  Host& host_;
  std::uint64_t seed_;
  SettingsStore store_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace velquor::engine
