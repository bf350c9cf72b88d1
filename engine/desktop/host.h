// The desktop's host services: the system language from SDL's preferred
// locales (or a chosen one), addresses opened with SDL_OpenURL, the debug log
// on standard error, reduced motion when asked on the command line, and the
// quit signals.
#pragma once

#include <functional>
#include <string>

#include "engine/host.h"

namespace velquor::desktop {

class DesktopHost final : public engine::Host {
 public:
  // An empty `language` means the system's.
  DesktopHost(std::string language, bool reduceMotion = false);

  std::string systemLanguage() const override { return language_; }
  void openAddress(std::string_view address) override;
  void log(std::string_view line) override;
  bool canQuit() const override { return true; }
  // Ends the program as closing its window does: the loop saves, then returns 0.
  void quit() override;
  bool reducedMotion() const override { return reduceMotion_; }

 private:
  std::string language_;
  bool reduceMotion_;
};

// The first preferred locale's language in lower case; empty when SDL knows none.
std::string preferredLanguage();

// SIGTERM, SIGINT, SIGHUP (the terminal went away) and SIGQUIT ask the game
// to quit; the handler only sets a flag that the frame loop reads, so the quit
// (and its save) runs on the main thread.
void catchQuitSignals();
bool quitSignalled();

// When the X server connection is lost, Xlib ends the process from inside the
// call that found out. `lastWords` runs first (it saves the store) and returns
// the exit status.
void whenDisplayIsLost(std::function<int()> lastWords);

}  // namespace velquor::desktop
