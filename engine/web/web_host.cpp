/*
 * Answers the engine's host calls through browser functions, converting between C++ strings and
 * the null-terminated text those functions take.
 */
#include "engine/web/web_host.h"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <string>

#include "engine/web/language_tag.h"

// The player's first preferred language tag, written into `out`.
EM_JS(void, velquor_preferred_language, (char* out, int size), {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(tag, out, size);
});

EM_JS(void, velquor_open_address, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener"); });

namespace velquor::engine {

std::string WebHost::systemLanguage() const {
  // stringToUTF8 writes at most 64 bytes including the terminator, so an overlong tag loses its
  // end and keeps the language at its front.
  char tag[64];
  velquor_preferred_language(tag, sizeof tag);
  return twoLetterLanguage(tag);
}

// A string_view need not end in a null, hence the copy, which lives until the call returns.
void WebHost::openAddress(std::string_view address) { velquor_open_address(std::string(address).c_str()); }

void WebHost::log(std::string_view line) { emscripten_console_log(std::string(line).c_str()); }

}  // namespace velquor::engine
