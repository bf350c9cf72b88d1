// Hands the browser's touches and mouse to the engine's input queue. On a
// phone the first finger is also the primary pointer; the mouse drives the
// pointer only. Every handler claims its event, so the browser neither
// scrolls, zooms nor adds emulated mouse events of its own.
#pragma once

#include "engine/input_queue.h"
#include "engine/web/canvas.h"

namespace velquor::engine {

class InputForwarder {
 public:
  // Listens on `canvas` (and on the window for mouse moves and releases, so a
  // drag that leaves the canvas still ends). Lives as long as the page.
  InputForwarder(const Canvas& canvas, InputQueue& events);
  InputForwarder(const InputForwarder&) = delete;
  InputForwarder& operator=(const InputForwarder&) = delete;

 private:
  const Canvas& canvas_;
  InputQueue& events_;
};

}  // namespace velquor::engine
