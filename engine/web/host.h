// The browser as the engine's host: the language of navigator.languages,
// addresses opened in a new tab, log lines on the console, the system's
// prefers-reduced-motion, a screen reader's lines in the page's polite live
// region and the canvas's name; and the page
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
  bool reducedMotion() const override;
  void announce(std::string_view text) override;
  void nameStage(std::string_view text) override;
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

// ---- The page's status: its loading indicator until the first frame, or
// its failure screen (web/boot.js) when the game cannot run in this browser.

// Hides the loading indicator: sets <html data-ready>, the performance mark
// "velquor-first-frame" and fires a window event of the same name.
void showFirstFrameDrawn();

// Shows the failure screen for the WebGL2 this browser lacks or cannot draw
// with (<html data-failed="webgl2">); `detail` goes to the console.
void showNoWebGl2(std::string_view detail);

// Asks the browser to keep the page's storage for good (it may evict it
// otherwise when space runs low); the answer is the browser's.
void askToKeepStorage();

// True, with the page reloading into it, when a newer version of the game
// is cached (web/boot.js) and the store holds nothing unsaved: the game calls
// it as it reloads its scene, after saving, so that an update never lands
// mid-puzzle nor drops a write.
bool takeUpdate();

// ---- The phone's Back gesture (the browser's Back button and the Back
// gesture of a phone): the page keeps one History entry of its own above
// its real one, pushed at the player's first touch (browsers pass over
// entries that a page adds unasked), so Back pops it rather than leaving
// the page; `back` hears it, and the entry is put back for the next Back.
// One entry rather than one per screen: the game's own buttons close
// screens too, which would leave entries behind that lead nowhere.
class BackButton {
 public:
  // Lives as long as the page.
  explicit BackButton(std::function<void()> back);
  BackButton(const BackButton&) = delete;
  BackButton& operator=(const BackButton&) = delete;

  void operator()() const { back_(); }

 private:
  std::function<void()> back_;
};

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
