/*
 * Keeps one order for the constructor and restart(): class-wide fields are reset, then an engine
 * is made on the store, then it learns the scenes.
 */
#include "engine/game.h"

#include <string_view>
#include <utility>

namespace velquor::engine {

Game::Game(platform::GameDescription description, Host& host, std::unique_ptr<StoreFile> file,
           std::uint64_t seed)
    : description_(std::move(description)),
      host_(host),
      seed_(seed),
      store_(
          std::move(file), [&host](std::string_view line) { host.log(line); }, description_.mergeSaves) {
  beginProcess();
}

Game::~Game() {
  // The engine goes first, so whatever its teardown writes to class-wide fields is undone by the
  // reset.
  engine_.reset();
  resetProcess();
}

void Game::start() { engine_->loadScene(description_.firstScene); }

void Game::restart() {
  engine_.reset();  // the scene and every routine in it go with the old process
  // No engine exists at this point to see the store change.
  store_.reopen();
  beginProcess();
}

void Game::beginProcess() {
  resetProcess();
  engine_ = std::make_unique<Engine>(host_, store_, seed_);
  for (const auto& [name, builder] : description_.scenes) engine_->addScene(name, builder);
}

void Game::resetProcess() const {
  if (description_.resetProcess) description_.resetProcess();
}

}  // namespace velquor::engine
