// The browser as the engine's host: the language of navigator.languages,
// addresses opened in a new tab, log lines on the console; and the page
// around the canvas: its loading line and failure message, and its hiding.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace velquor::web {

class WebHost final : public engine::Host {
 public:
  std::string systemLanguage() const override;
  void openAddress(std::string_view address) override;
  void log(std::string_view line) override;
};

// The system language as the engine wants it: a browser language tag reduced
// to its two-letter code in lower case. "nl-BE" gives "nl", "FR" gives "fr";
// a tag whose language part is not two ASCII letters ("fil", "C", "") gives "".
inline std::string twoLetterLanguage(std::string_view tag) {
  const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
  if (language.size() != 2) return {};
  std::string code;
  for (const char c : language) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower < 'a' || lower > 'z') return {};
    code += lower;
  }
  return code;
}

// ---- The page's status: its loading indicator until the first frame, or a
// message when the game cannot run in this browser.

// Hides the loading indicator: sets <html data-ready>, the performance mark
// "velquor-first-frame" and fires a window event of the same name.
void showFirstFrameDrawn();

// Replaces the loading indicator by `message` (<html data-failed>).
void showCannotRun(std::string_view message);

// ---- Calls back when the page goes out of sight or is left
// (visibilitychange to hidden, pagehide): the last moment a phone browser
// surely runs our code, so the game saves its settings there.
class WhenPageHides {
 public:
  // Lives as long as the page.
  explicit WhenPageHides(std::function<void()> hidden);
  WhenPageHides(const WhenPageHides&) = delete;
  WhenPageHides& operator=(const WhenPageHides&) = delete;

  void operator()() const { hidden_(); }

 private:
  std::function<void()> hidden_;
};

}  // namespace velquor::web
