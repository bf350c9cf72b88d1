// One run of the game on the headless backend as a script sees it: the host,
// the settings store, the engine and its virtual clock. A restart ends the
// process and begins a new one on the same store file.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "app/script/options.h"
#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"
#include "engine/settings_store.h"

namespace velquor::script {

class Session {
 public:
  // Throws Malformed when the store file cannot be opened.
  explicit Session(const Options& options);

  // The process ends and a new one begins: class-wide fields back at their
  // start values, unsaved writes lost, no scene loaded, time back at 0.
  void restart();

  engine::Engine& engine() const { return *engine_; }
  engine::VirtualClock& clock() const { return *clock_; }
  engine::SettingsStore& store() { return store_; }
  const engine::SettingsStore& store() const { return store_; }
  // The loaded scene; throws CommandFailed when there is none.
  engine::Scene& scene() const;

  // What the game handed to the debug log and the address opener since the
  // previous dump.
  std::span<const std::string> logSinceDump() const;
  std::span<const std::string> openedSinceDump() const;
  void markDumped();

 private:
  void beginProcess();

  Options options_;
  engine::HeadlessHost host_;
  engine::SettingsStore store_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::VirtualClock> clock_;
  std::size_t logDumped_ = 0;
  std::size_t openedDumped_ = 0;
};

}  // namespace velquor::script
