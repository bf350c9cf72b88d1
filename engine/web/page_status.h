// What the page shell shows around the canvas: its loading indicator until
// the first frame, or a message when the game cannot run in this browser.
#pragma once

#include <string_view>

namespace velquor::engine {

// Hides the loading indicator: sets <html data-ready>, the performance mark
// "velquor-first-frame" and fires a window event of the same name.
void showFirstFrameDrawn();

// Replaces the loading indicator by `message` (<html data-failed>).
void showCannotRun(std::string_view message);

}  // namespace velquor::engine
