// The browser as the engine's host: the language of navigator.languages,
// addresses opened in a new tab, and log lines on the console.
#pragma once

#include "engine/host.h"

namespace velquor::engine {

class WebHost final : public Host {
 public:
  std::string systemLanguage() const override;
  void openAddress(std::string_view address) override;
  void log(std::string_view line) override;
};

}  // namespace velquor::engine
