// Hands the browser's touches, mouse and keys to the engine's input queue. On
// a phone the first finger is also the primary pointer. A held mouse button
// is one more finger (a drag turns the cube, a click taps), a mouse moving
// with no button held hovers, and its wheel zooms; the game's keys go to the
// queue from anywhere on the page (Escape goes back a screen). Every handler
// claims its event, so the browser neither scrolls, zooms nor adds emulated
// mouse events of its own.
#pragma once

#include <functional>

#include "engine/input_queue.h"
#include "engine/web/window.h"

namespace velquor::web {

class BrowserInput {
 public:
  // Listens on the canvas (and on the window for mouse moves and releases, so a
  // drag that leaves the canvas still ends); `arrived` hears of every event
  // handed on. Lives as long as the page.
  BrowserInput(const Window& window, engine::InputQueue& events, std::function<void()> arrived);
  BrowserInput(const BrowserInput&) = delete;
  BrowserInput& operator=(const BrowserInput&) = delete;

 private:
  const Window& window_;
  engine::InputQueue& events_;
  std::function<void()> arrived_;
  bool mouseHeld_ = false;
};

}  // namespace velquor::web
