#include "engine/desktop/host.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace velquor::desktop {

DesktopHost::DesktopHost(std::string language, bool reduceMotion)
    : language_(language.empty() ? preferredLanguage() : std::move(language)), reduceMotion_(reduceMotion) {}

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
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(signal, onQuitSignal);
}

bool quitSignalled() { return quitAsked != 0; }

// ---- A lost X server connection

namespace {
// Xlib's handler takes no argument of ours, so the one thing it must do waits
// here; there is one display connection in a process.
std::function<int()> displayLostLastWords;

int onDisplayLost(Display*) {
  std::fputs("velquor: the connection to the X server was lost\n", stderr);
  const int status = displayLostLastWords ? displayLostLastWords() : 1;
  std::fflush(stderr);
  // Xlib would end the process on return; what it would run at exit belongs
  // to SDL and the GL driver, whose display is gone.
  std::_Exit(status);
}
}  // namespace

void whenDisplayIsLost(std::function<int()> lastWords) {
  displayLostLastWords = std::move(lastWords);
  XSetIOErrorHandler(onDisplayLost);
}

}  // namespace velquor::desktop
