// The shown buttons for a screen reader: real <button> elements in the page's
// #buttons box over the canvas, one for each button a tap can reach, in the
// keyboard's reading order (a disabled one disabled, so that it is named but
// takes no focus), named by their captions, placed over the
// buttons they stand for, and invisible (the canvas shows the buttons; the
// mirror takes no pointer, so touches reach the canvas). They are made again
// whenever the shown buttons change. Activating one gives the game's button
// the focus and presses Enter, so it goes the keyboard's way; the keyboard's
// focus takes the browser's focus with it, so a screen reader follows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/web/window.h"

namespace velquor::web {

class ButtonMirror {
 public:
  // `pressed` hears of each activation. Lives as long as the page.
  ButtonMirror(engine::Engine& engine, const Window& window, std::function<void()> pressed);
  ButtonMirror(const ButtonMirror&) = delete;
  ButtonMirror& operator=(const ButtonMirror&) = delete;

  // After each frame: brings the mirror and the browser's focus in step.
  void update();
  // The mirror's button `index` was activated.
  void press(int index);

 private:
  struct Mirrored {
    std::string caption, target;
    friend bool operator==(const Mirrored&, const Mirrored&) = default;
  };

  engine::Engine& engine_;
  const Window& window_;
  std::function<void()> pressed_;
  std::vector<Mirrored> shown_;
  std::string placed_;  // the mirror's buttons and places as last made
  int focused_ = -1;
};

}  // namespace velquor::web
