// What a backend supplies to the engine besides time, input and storage.
#pragma once

#include <string>
#include <string_view>

namespace velquor::engine {

class Host {
 public:
  virtual ~Host() = default;
  // Two-letter language code in lower case, or empty when it cannot be told.
  virtual std::string systemLanguage() const = 0;
  // Hands an address to the system browser or store; nothing comes back.
  virtual void openAddress(std::string_view address) = 0;
  virtual void log(std::string_view line) = 0;
  // Only a backend whose program may end itself says yes; quit() asks it to.
  virtual bool canQuit() const { return false; }
  virtual void quit() {}
  // The system asks for reduced motion (a setting of the browser or the desktop).
  virtual bool reducedMotion() const { return false; }
  // A screen reader's polite line and the stage's name, where there is one.
  virtual void announce(std::string_view) {}
  virtual void nameStage(std::string_view) {}
};

}  // namespace velquor::engine
