// The desktop's host services: the system language from SDL's preferred
// locales (or a chosen one), addresses opened with SDL_OpenURL, and the debug
// log on standard error.
#pragma once

#include <string>

#include "engine/host.h"

namespace velquor::desktop {

class DesktopHost final : public engine::Host {
 public:
  // An empty `language` means the system's.
  explicit DesktopHost(std::string language);

  std::string systemLanguage() const override { return language_; }
  void openAddress(std::string_view address) override;
  void log(std::string_view line) override;

 private:
  std::string language_;
};

// The first preferred locale's language in lower case; empty when SDL knows none.
std::string preferredLanguage();

}  // namespace velquor::desktop
