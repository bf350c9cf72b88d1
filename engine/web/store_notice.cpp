/*
 * Keeps one paragraph at the end of the page's body for the full-storage message. Each call
 * replaces its whole text, and an empty text hides it, so showing and taking away share one path.
 */
#include "engine/web/store_notice.h"

#include <emscripten/emscripten.h>

#include <string>

// An empty text hides the line.
EM_JS(void, velquor_show_store_notice, (const char* text), {
  var notice = document.getElementById("store-notice");
  if (!notice) {
    // Made on the first call, even one that only hides it; later calls find it by its id.
    notice = document.createElement("p");
    notice.id = "store-notice";
    notice.setAttribute("role", "alert");
    document.body.appendChild(notice);
  }
  notice.textContent = UTF8ToString(text);
  notice.hidden = !notice.textContent;
});

namespace velquor::web {

namespace {
std::string_view refusedText(std::string_view language) {
  if (language == "nl")
    return "Je voortgang is nog niet bewaard: de opslag van de browser is vol. Velquor blijft het proberen.";
  if (language == "es")
    return "Tu progreso aún no se ha guardado: el almacenamiento del navegador está lleno. Velquor lo sigue "
           "intentando.";
  if (language == "fr")
    return "Votre progression n’est pas encore enregistrée : le stockage du navigateur est plein. Velquor "
           "continue d’essayer.";
  return "Your progress is not saved yet: the browser's storage is full. Velquor keeps trying.";
}
}  // namespace

void showStoreRefused(std::string_view language, bool refused) {
  // The temporary string lives until the call returns, long enough for the page to copy its text.
  velquor_show_store_notice(refused ? std::string(refusedText(language)).c_str() : "");
}

}  // namespace velquor::web
