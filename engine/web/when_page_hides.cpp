/*
 * Routes two page events through one exported function to the stored callback, using the
 * listener's address as registered by the constructor.
 */
#include "engine/web/when_page_hides.h"

#include <emscripten/emscripten.h>

EM_JS(void, velquor_listen_for_hiding, (void* listener), {
  document.addEventListener(
      "visibilitychange", function() {
        if (document.visibilityState == "hidden") _velquor_page_hidden(listener);
      });
  window.addEventListener(
      "pagehide", function() { _velquor_page_hidden(listener); });
});

namespace velquor::engine {

// Leaving a page can fire both events, so the callback must bear being run twice in a row.
extern "C" EMSCRIPTEN_KEEPALIVE void velquor_page_hidden(void* listener) {
  (*static_cast<const WhenPageHides*>(listener))();
}

WhenPageHides::WhenPageHides(std::function<void()> hidden) : hidden_(std::move(hidden)) {
  velquor_listen_for_hiding(this);
}

}  // namespace velquor::engine
