#include "engine/desktop/host.h"

#include <SDL.h>

#include <cctype>
#include <csignal>
#include <cstdio>

namespace velquor::desktop {

DesktopHost::DesktopHost(std::string language)
    : language_(language.empty() ? preferredLanguage() : std::move(language)) {}

void DesktopHost::openAddress(std::string_view address) {
  log("opening " + std::string(address));
  // SDL hands the address to the desktop's opener and never says whether it worked.
  SDL_OpenURL(std::string(address).c_str());
}

void DesktopHost::quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void DesktopHost::log(std::string_view line) {
  std::fprintf(stderr, "velquor: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::string preferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language;
  if (locales && locales[0].language) {
    for (const char* c = locales[0].language; *c; ++c)
      language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
  }
  SDL_free(locales);
  return language;
}

// ---- Quit signals

namespace {
volatile std::sig_atomic_t quitAsked = 0;
void onQuitSignal(int) { quitAsked = 1; }
}  // namespace

void catchQuitSignals() {
  std::signal(SIGTERM, onQuitSignal);
  std::signal(SIGINT, onQuitSignal);
}

bool quitSignalled() { return quitAsked != 0; }

}  // namespace velquor::desktop
