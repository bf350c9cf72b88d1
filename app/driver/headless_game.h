// The headless driver: one run of the game the desktop and the web ship
// (velquorGame()) on the headless backend (host, virtual clock), what a
// player's hand does to it frame by frame, and what a reader of its state
// needs. velquor-script's commands, the behaviour tests, the fuzzer and the
// benchmarks all drive the game through it.
//
// Screen positions are in pixels, origin at the bottom left, y up. Every
// gesture ends with each pointer and finger up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/basisspel.h"
#include "engine/engine.h"
#include "engine/game.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "platform/math.h"
#include "platform/platform.h"
#include "play/klikkleur.h"

namespace velquor {
class Menu;
}

namespace velquor::driver {

struct Options {
  std::optional<std::string> storePath{};  // absent: an in-memory store that starts empty
  std::string language = "en";             // empty when the language cannot be told
  std::uint64_t seed = 1;
  platform::Vec2 screenSize{1080, 1920};
  double step = 1.0 / 60;     // virtual seconds a frame
  bool reduceMotion = false;  // the system's setting: key turns jump
  bool canQuit = false;       // the menu offers QUIT, as on the desktop
};

// What a driver call throws when the game cannot do what it asks: no scene is
// loaded, the cube is not shown, no shown button is reachable.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessGame {
 public:
  // Refused when no settings store can be made at options.storePath.
  explicit HeadlessGame(const Options& options = {});
  // Class-wide fields go back to their start values for the next game.
  ~HeadlessGame();

  // ---- The process

  // Loads the first scene and runs the frame in which it starts.
  void start();
  // The store holds `puzzle` as the current puzzle (the menu resumes it), then start().
  void startPuzzle(int puzzle);
  // The process ends and a new one begins: class-wide fields back at their
  // start values, unsaved writes lost, no scene loaded, time back at 0.
  void restart();

  engine::Engine& engine() const { return game_.engine(); }
  engine::VirtualClock& clock() const { return *clock_; }
  engine::SettingsStore& store() { return game_.store(); }
  const engine::SettingsStore& store() const { return game_.store(); }
  engine::HeadlessHost& host() { return host_; }
  const engine::HeadlessHost& host() const { return host_; }

  // ---- Gestures

  // The primary pointer goes down on `target` at `from` (the press begins on
  // it whatever stands in front), stays down one frame and comes up at `to`
  // in the next.
  void press(platform::Object& target, platform::Vec2 from, platform::Vec2 to);
  // The same at the target's projected centre, released `moved` away.
  void press(platform::Object& target, platform::Vec2 moved = {0, 0});
  // press() on cube `number`; Refused when it is not shown.
  void pressCube(int number, platform::Vec2 moved = {0, 0});
  // Finger 0, which also drives the primary pointer: down, and up a frame later.
  void tap(platform::Vec2 at);
  // Finger 0 from `from` to `to` in `frames` equal steps, a frame each, then up.
  void drag(platform::Vec2 from, platform::Vec2 to, int frames);
  // Fingers 0 and 1 on a horizontal line centred at `centre`, their distance
  // going from `startDistance` to `endDistance` in `frames` steps, then both up.
  void pinch(platform::Vec2 centre, float startDistance, float endDistance, int frames);
  // Taps the centre of the shown button bound to `target` ("NieuwSpel",
  // "KleurSpel 3", "hide:Uitlegscherm"); Refused, saying why, when no shown
  // button is bound to it or another widget covers the centre of each one.
  void clickButton(std::string_view target);
  // Taps the centre of the shown button whose caption is `caption`; Refused
  // when a tap reaches none.
  void clickCaption(std::string_view caption);
  // The mouse rests over the cube (the projected centre of the object that
  // carries it) and turns its wheel `steps` steps, positive away from the
  // player, in one frame; Refused when no scene is loaded.
  void wheel(float steps);
  // Taps free cube `number` until it shows `colour` (at most four taps).
  void colour(int number, int colour);
  // A key press (see engine/key_names.h), in one frame and then as many more
  // as the press's own consequences take (a tap by Enter takes two).
  void key(platform::KeyPress press);
  // The same by name; Refused for a name that is no key.
  void key(std::string_view name);
  // Runs until the reveal is over (2.28 s at nominal pauses, longer when each
  // pause ends on a later frame) and the last cube has started.
  void finishReveal();

  // ---- Reading the game

  // The loaded scene; Refused when there is none.
  engine::Scene& scene() const;
  // The first component of type T in the scene.
  template <class T>
  T& find() const {
    return *scene().componentsOfType<T>().at(0);
  }
  platform::Object& object(std::string_view name) const;
  // The object "Kubus<number>"; Refused when there is none.
  platform::Object& cube(int number) const;
  Klikkleur& klikkleur(int number) const { return *cube(number).component<Klikkleur>(); }
  Menu& menu() const;
  // Of the shown buttons bound to `target`, the first that a tap on its
  // centre reaches, or null; several can be shown at once, one lying under
  // another screen.
  const platform::Button* reachableButton(std::string_view target) const;
  // The game's screens (its description's), in their order.
  const std::vector<std::string>& screens() const { return game_.description().screens; }
  // A screen's own active flag.
  bool shown(std::string_view screen) const;
  // Each of screens()'s own active flag, in that order.
  std::vector<bool> screensShown() const;
  // The menu's named labels, by field name ("YouPlayText", "HelloText" …), in
  // a fixed order; null for a field that holds none.
  std::vector<std::pair<std::string_view, const platform::Label*>> labels() const;
  // Level grid button k (1..250).
  platform::Button& gridButton(int k) const;
  // The caption of the button holding the keyboard's focus, or "".
  std::string focus() const;
  // The cube under the keyboard's cursor, 0 when there is none.
  int cursor() const;
  // Celebrations running: Eindespel's routines.
  int dances() const;
  // The shared board and the givens; Refused before the first set-up.
  const Klikkleur::Board& board() const;
  const Basisspel::Givens& givens() const;

  // What the game handed to the debug log and the address opener since the
  // last markRead().
  std::span<const std::string> logSinceMark() const;
  std::span<const std::string> openedSinceMark() const;
  void markRead();

 private:
  void beginProcess();

  Options options_;
  engine::HeadlessHost host_;
  engine::Game game_;
  std::unique_ptr<engine::VirtualClock> clock_;
  std::size_t logRead_ = 0;
  std::size_t openedRead_ = 0;
};

}  // namespace velquor::driver
