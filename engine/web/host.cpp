#include "engine/web/host.h"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <string>

// The player's first preferred language tag, written into `out`.
EM_JS(void, velquor_preferred_language, (char* out, int size), {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(tag, out, size);
});

EM_JS(void, velquor_open_address, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener"); });

EM_JS(void, velquor_show_first_frame_drawn, (), {
  performance.mark("velquor-first-frame");
  document.documentElement.dataset.ready = "";
  window.dispatchEvent(new Event("velquor-first-frame"));
});

EM_JS(void, velquor_show_cannot_run, (const char* message), {
  document.getElementById("loading").textContent = UTF8ToString(message);
  document.documentElement.dataset.failed = "";
});

EM_JS(void, velquor_listen_for_hiding, (void* listener), {
  document.addEventListener(
      "visibilitychange", function() {
        if (document.visibilityState == "hidden") _velquor_page_hidden(listener);
      });
  window.addEventListener(
      "pagehide", function() { _velquor_page_hidden(listener); });
});

namespace velquor::web {

std::string WebHost::systemLanguage() const {
  char tag[64];
  velquor_preferred_language(tag, sizeof tag);
  return twoLetterLanguage(tag);
}

void WebHost::openAddress(std::string_view address) { velquor_open_address(std::string(address).c_str()); }

void WebHost::log(std::string_view line) { emscripten_console_log(std::string(line).c_str()); }

// ---- The page's status

void showFirstFrameDrawn() { velquor_show_first_frame_drawn(); }

void showCannotRun(std::string_view message) { velquor_show_cannot_run(std::string(message).c_str()); }

// ---- When the page hides

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_page_hidden(void* listener) {
  (*static_cast<const WhenPageHides*>(listener))();
}

WhenPageHides::WhenPageHides(std::function<void()> hidden) : hidden_(std::move(hidden)) {
  velquor_listen_for_hiding(this);
}

}  // namespace velquor::web
