// The engine: one body of code behind every backend. A backend hands it time
// (`frame(now)`), input events, its screen size and a Host; the engine runs the
// scene, press picking, widgets, routines and deferred scene loads, and it
// alone knows when the next frame can change what is on screen
// (`nextFrameDue`), so that a backend draws only then and sleeps in between.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/input_queue.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "platform/game_description.h"
#include "platform/platform.h"

namespace velquor::engine {

class Engine final : public platform::Platform {
 public:
  using SceneBuilder = platform::SceneBuilder;

  Engine(Host& host, SettingsStore& store, std::uint64_t seed = 1);
  ~Engine();

  void addScene(std::string name, SceneBuilder builder);
  // One frame at time `now` (seconds): starts, input, presses, updates,
  // routines, then any scene load requested during the frame; last, the
  // store saves what the frame changed.
  void frame(double now);
  // `size` in drawable pixels; `pixelRatio` of them to one logical pixel (a
  // CSS pixel, a window point). Input reaches the game in logical pixels, so
  // that a gesture measures the same on every screen density.
  void resize(platform::Vec2 size, float pixelRatio = 1);
  platform::Vec2 screenSize() const { return screenSize_; }
  float pixelRatio() const { return pixelRatio_; }

  // Events in drawable pixels, from the bottom left.
  InputQueue& events() { return events_; }

  // The frame time from which the next frame can change what is on screen:
  // -infinity (at once) while input waits, a start or a scene load is due or a
  // frame was asked for; else the end of the earliest routine pause (or half
  // a second on, while the store holds writes the file refused);
  // +infinity while nothing but input can change the screen.
  double nextFrameDue() const;
  // The screen must be drawn again for a reason outside the engine (it was
  // exposed, shown again, or the store changed under it).
  void requestFrame() { frameRequested_ = true; }
  // The next press of the primary pointer begins on `target`, whatever stands
  // in front of it (a script names the object it presses).
  void pressNextOn(platform::Object& target) { forcedPressTarget_ = &static_cast<Object&>(target); }

  Scene* scene() const { return scene_.get(); }
  // How many scenes have been built: it grows at every scene load.
  int scenesBuilt() const { return scenesBuilt_; }
  // Screen position of a world point as the main camera sees it.
  platform::Vec2 project(platform::Vec3 world) const;
  // The topmost widget under a point that takes presses, if any.
  platform::Widget* widgetAt(platform::Vec2 point) const;
  // A finger could press `button` now: shown, its centre on the screen (not
  // scrolled off it) and no other widget over that centre.
  bool reachable(const platform::Button& button) const;
  // The nearest active collider under a point, if any.
  Object* objectAt(platform::Vec2 point) const;
  const platform::Button* pressedButton() const { return pressedButton_; }
  // The button holding the keyboard's focus while it can take it (see
  // keyboard_focus.h), else null.
  const platform::Button* focusedButton() const;
  // Gives the keyboard's focus to `button` (a screen reader's mirror of it was
  // chosen).
  void focus(const platform::Button& button) { focused_ = &button; }

  // platform::Platform
  double now() const override { return now_; }
  const platform::Input& input() const override { return input_; }
  platform::SettingsStore& store() override { return store_; }
  int randomRange(int min, int maxExclusive) override { return random_.range(min, maxExclusive); }
  std::string systemLanguage() const override { return host_.systemLanguage(); }
  void openAddress(std::string_view address) override { host_.openAddress(address); }
  void log(std::string_view line) override { host_.log(line); }
  using Platform::log;
  void loadScene(std::string_view name) override;
  bool canQuit() const override { return host_.canQuit(); }
  void quit() override { host_.quit(); }
  // The button under a resting mouse, if any: it shows its highlighted colour.
  const platform::Button* hoveredButton() const;
  void tap(platform::Object& target) override;
  bool reducedMotion() const override { return host_.reducedMotion(); }
  void announce(std::string_view text) override { host_.announce(text); }
  void nameStage(std::string_view text) override { host_.nameStage(text); }

 private:
  // Tab and Shift+Tab move the focus, Enter and Space press the focused
  // button; the frame's other key goes on to the game, a stage key (arrows,
  // Enter, Space, Plus, Minus) only while no widget covers the screen's middle.
  void handleKey();
  void moveFocus(int step);
  void handlePresses();
  // A press that began in a scroll area and moved past a tap scrolls it; the
  // wheel over one scrolls it too. False when the frame's input is no scroll.
  bool handleScrolling();
  platform::ScrollArea* scrollAreaAt(platform::Vec2 point) const;
  // Hands a press event to the started components of the pressed object.
  static void notifyPress(const Object& object, void (platform::Component::*event)());
  void swapScene();

  Host& host_;
  SettingsStore& store_;
  Random random_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> scene_;
  std::string requestedScene_;
  double now_ = 0;
  platform::Vec2 screenSize_{1080, 1920};
  float pixelRatio_ = 1;
  bool frameRequested_ = false;
  InputQueue events_;
  platform::Input screenInput_;  // drawable pixels, for picking
  platform::Input input_;        // logical pixels, as the game reads it
  Object* forcedPressTarget_ = nullptr;
  Object* pressedObject_ = nullptr;
  const platform::Button* pressedButton_ = nullptr;
  platform::ScrollArea* heldScrollArea_ = nullptr;  // under the press that began in it
  platform::Vec2 scrollPressStart_{0, 0};
  float scrollOffsetAtPress_ = 0;
  bool scrolling_ = false;
  const platform::Button* focused_ = nullptr;
  int scenesBuilt_ = 0;
};

}  // namespace velquor::engine
