/*
 * Runs the frame callback once per browser animation frame, handing it the time in seconds, until
 * it returns false.
 */
#include "engine/web/main_loop.h"

#include <emscripten/emscripten.h>

#include "engine/web/page_status.h"

namespace velquor::engine {

namespace {
constexpr int kEveryAnimationFrame = 0;
}  // namespace

MainLoop::MainLoop(std::function<bool(double)> frame) : frame_(std::move(frame)) {
  emscripten_set_main_loop_arg([](void* self) { static_cast<MainLoop*>(self)->step(); }, this,
                               kEveryAnimationFrame, /*simulate_infinite_loop=*/false);
  // The loop is registered before this first step, so a first frame returning false has a loop to
  // cancel.
  step();
}

void MainLoop::step() {
  if (!frame_(emscripten_get_now() / 1000.0)) {
    emscripten_cancel_main_loop();
    return;
  }
  if (++frames_ == 1) showFirstFrameDrawn();
}

}  // namespace velquor::engine
