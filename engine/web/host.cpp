/*
 * Carries the engine's requests to the browser through small JavaScript functions and brings two
 * kinds of page event back as C++ calls. BackButton and WhenPageHides hand their own address to
 * the listeners they register, and the exported functions cast it back to the same type before
 * calling it. No listener is removed here, so both objects must outlive the page's use of them and
 * never move.
 */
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

EM_JS(void, velquor_show_no_webgl2, (const char* detail), { velquorFailed("webgl2", UTF8ToString(detail)); });

// The request may be refused or fail; the empty catch keeps a rejected promise from being reported
// as unhandled.
EM_JS(void, velquor_ask_to_keep_storage, (), {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function(){});
});

// The double negation turns a missing function, or whatever it returns, into a plain bool; without
// the function the answer is false.
EM_JS(bool, velquor_take_update, (), { return !!(window.velquorTakeUpdate && window.velquorTakeUpdate()); });

EM_JS(void, velquor_listen_for_back, (void* listener), {
  var pushed = false;
  function push() {
    // Many input events arrive for one Back, and this flag keeps them from stacking up entries
    // that would each need a Back of their own.
    if (pushed) return;
    history.pushState({velquor : "back"}, "");
    pushed = true;
  }
  // Events that count as the player's own doing in every browser.
  [ "pointerup", "touchend", "mousedown", "keydown" ].forEach(
      function(type) { window.addEventListener(type, push, {capture : true, passive : true}); });
  window.addEventListener(
      "popstate", function() {
        // The browser has just popped the entry, so the flag must be cleared before push(), which
        // would otherwise return without adding a new one.
        pushed = false;
        _velquor_back(listener);
        push();
      });
});

EM_JS(int, velquor_prefers_reduced_motion, (),
      { return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; });

// The live region says a changed text; the same line again is said again
// when it is put back after a moment empty.
EM_JS(void, velquor_announce, (const char* text), {
  var region = document.getElementById("announcer");
  var line = UTF8ToString(text);
  if (region.textContent == line) region.textContent = "";
  region.textContent = line;
});

EM_JS(void, velquor_name_stage, (const char* text),
      { document.getElementById("game").setAttribute("aria-label", UTF8ToString(text)); });

// Leaving the page can fire both events, so the callback must bear being run twice in a row.
EM_JS(void, velquor_listen_for_hiding, (void* listener), {
  document.addEventListener(
      "visibilitychange", function() {
        if (document.visibilityState == "hidden") _velquor_page_hidden(listener);
      });
  window.addEventListener(
      "pagehide", function() { _velquor_page_hidden(listener); });
});

namespace velquor::web {

// The buffer's size bounds the copy, its closing null included, so a longer tag is cut; only the
// part before the first "-" or "_" matters afterwards.
std::string WebHost::systemLanguage() const {
  char tag[64];
  velquor_preferred_language(tag, sizeof tag);
  return twoLetterLanguage(tag);
}

// A string_view need not end in a null, which UTF8ToString relies on, hence the std::string copy
// here and in the calls below.
void WebHost::openAddress(std::string_view address) { velquor_open_address(std::string(address).c_str()); }

void WebHost::log(std::string_view line) { emscripten_console_log(std::string(line).c_str()); }

bool WebHost::reducedMotion() const { return velquor_prefers_reduced_motion() != 0; }

void WebHost::announce(std::string_view text) { velquor_announce(std::string(text).c_str()); }

void WebHost::nameStage(std::string_view text) { velquor_name_stage(std::string(text).c_str()); }

// ---- The page's status

void showFirstFrameDrawn() { velquor_show_first_frame_drawn(); }

void showNoWebGl2(std::string_view detail) { velquor_show_no_webgl2(std::string(detail).c_str()); }

void askToKeepStorage() { velquor_ask_to_keep_storage(); }

bool takeUpdate() { return velquor_take_update(); }

// ---- Back

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_back(void* listener) {
  (*static_cast<const BackButton*>(listener))();
}

// The callback is stored before the address goes to the page, so an event finds it in place.
BackButton::BackButton(std::function<void()> back) : back_(std::move(back)) { velquor_listen_for_back(this); }

// ---- When the page hides

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_page_hidden(void* listener) {
  (*static_cast<const WhenPageHides*>(listener))();
}

WhenPageHides::WhenPageHides(std::function<void()> hidden) : hidden_(std::move(hidden)) {
  velquor_listen_for_hiding(this);
}

}  // namespace velquor::web
