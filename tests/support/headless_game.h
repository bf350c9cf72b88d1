// A whole engine on the headless backend for tests: host, in-memory store,
// virtual clock and the scene "Spel1", plus helpers that act as a player would.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"
#include "platform/platform.h"
#include "scene/spel1.h"

namespace velquor::testing {

struct HeadlessGame {
  explicit HeadlessGame(double step = 1.0 / 60, std::string language = "en", std::uint64_t seed = 1)
      : host(std::move(language)), engine(host, store, seed), clock(engine, step) {
    resetClassWideFields();
    engine.addScene(std::string(kSpel1), buildSpel1);
  }
  ~HeadlessGame() { resetClassWideFields(); }

  // Loads "Spel1" and runs the frame in which it starts.
  void start() {
    engine.loadScene(kSpel1);
    clock.frame();
  }
  engine::Scene& scene() const { return *engine.scene(); }
  template <class T>
  T& find() const {
    return *scene().componentsOfType<T>().at(0);
  }
  platform::Object& object(std::string_view name) const { return *scene().find(name); }

  // The primary pointer goes down on `target` at its projected centre, stays
  // down one frame, and is released `moved` pixels away in the next frame.
  void press(platform::Object& target, platform::Vec2 moved = {0, 0}) {
    const platform::Vec2 at = engine.project(target.position());
    engine.pressNextOn(target);
    engine.events().pointerDown(at);
    clock.frame();
    engine.events().pointerUp(at + moved);
    clock.frame();
  }
  // One finger down and up a frame later, as the primary pointer and touch 0.
  void tap(platform::Vec2 at) {
    engine.events().touchDown(0, at);
    clock.frame();
    engine.events().touchUp(0, at);
    clock.frame();
  }

  engine::HeadlessHost host;
  engine::SettingsStore store;
  engine::Engine engine;
  engine::VirtualClock clock;
};

}  // namespace velquor::testing
