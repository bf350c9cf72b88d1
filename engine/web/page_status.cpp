/*
 * Tells the page how start-up went, through small JavaScript functions that mark the html element.
 */
#include "engine/web/page_status.h"

#include <emscripten/emscripten.h>

#include <string>

EM_JS(void, velquor_show_first_frame_drawn, (), {
  performance.mark("velquor-first-frame");
  document.documentElement.dataset.ready = "";
  window.dispatchEvent(new Event("velquor-first-frame"));
});

EM_JS(void, velquor_show_cannot_run, (const char* message), {
  document.getElementById("loading").textContent = UTF8ToString(message);
  document.documentElement.dataset.failed = "";
});

namespace velquor::engine {

void showFirstFrameDrawn() { velquor_show_first_frame_drawn(); }

// The copy adds the terminating zero that UTF8ToString looks for and a string_view may lack; it
// lives until the call returns.
void showCannotRun(std::string_view message) { velquor_show_cannot_run(std::string(message).c_str()); }

}  // namespace velquor::engine
