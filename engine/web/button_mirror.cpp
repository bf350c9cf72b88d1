/*
 * Copies the engine's buttons into page elements and carries their activation back. Each update()
 * writes the buttons as one JSON text and has the page build its elements anew only when that text
 * differs from the last; the browser's focus is then moved if the game's has. A click comes back
 * as an index into shown_, which press() matches to a current button before it queues Enter.
 */
#include "engine/web/button_mirror.h"

#include <emscripten/emscripten.h>

#include "engine/keyboard_focus.h"
#include "engine/web/decimal_text.h"
#include "engine/web/json_text.h"

EM_JS(void, velquor_mirror_buttons, (void* mirror, const char* json), {
  var box = document.getElementById("buttons");
  box.replaceChildren();
  JSON.parse(UTF8ToString(json)).forEach(function(shown, index) {
    var button = document.createElement("button");
    button.type = "button";
    button.textContent = shown.caption;
    button.disabled = shown.disabled;
    button.style.left = shown.x + "px";
    button.style.top = shown.y + "px";
    button.style.width = shown.w + "px";
    button.style.height = shown.h + "px";
    button.addEventListener(
        "click", function() { _velquor_mirror_pressed(mirror, index); });
    box.appendChild(button);
  });
});

EM_JS(void, velquor_mirror_focus, (int index), {
  var button = document.getElementById("buttons").children[index];
  if (button) {
    // Focusing an element scrolls it into view by default, which would shift the page under the
    // canvas.
    button.focus({preventScroll : true});
  } else if (document.activeElement && document.activeElement.parentNode &&
             document.activeElement.parentNode.id == "buttons") {
    // Index -1 finds no child and ends here; focus held outside the box is left alone.
    document.activeElement.blur();
  }
});

// The mirror and the live region speak the game's language: its texts are
// Dutch, Spanish or French, and English for every other language.
EM_JS(void, velquor_mirror_language, (const char* language), {
  var code = UTF8ToString(language);
  if (code != "nl" && code != "es" && code != "fr") code = "en";
  document.getElementById("buttons").lang = code;
  document.getElementById("announcer").lang = code;
});

namespace velquor::web {

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_mirror_pressed(void* mirror, int index) {
  static_cast<ButtonMirror*>(mirror)->press(index);
}

namespace {

std::string captionOf(const platform::Button& button) {
  const platform::Label* caption = button.caption();
  std::string text = caption ? caption->text : std::string();
  // Works on a copy, so a caption "New\ngame" is named "New game" while the label keeps its line
  // break.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// One decimal also steadies the comparison in update(): 12.31 and 12.34 both give "12.3", so so
// small a shift rebuilds nothing.
std::string number(float value) { return decimalText(value, 1); }

}  // namespace

ButtonMirror::ButtonMirror(engine::Engine& engine, const Window& window, std::function<void()> pressed)
    : engine_(engine), window_(window), pressed_(std::move(pressed)) {
  velquor_mirror_language(engine.systemLanguage().c_str());
}

void ButtonMirror::update() {
  const std::vector<const platform::Button*> order = engine::readingOrder(engine_);
  std::vector<Mirrored> shown;
  std::string placed = "[";
  int focused = -1;
  for (const platform::Button* button : order) {
    if (button == engine_.focusedButton()) focused = static_cast<int>(shown.size());
    shown.push_back({captionOf(*button), button->target()});
    const platform::Rect& r = button->rect;
    // Screen y grows upwards, so the top edge is r.y + r.height: 140 for a button at 100 that is
    // 40 high.
    const platform::Vec2 topLeft = window_.toCss({r.x, r.y + r.height});
    const platform::Vec2 bottomRight = window_.toCss({r.x + r.width, r.y});
    if (placed.size() > 1) placed += ',';
    placed += "{\"caption\":";
    appendQuoted(placed, shown.back().caption);
    placed += ",\"x\":" + number(topLeft.x) + ",\"y\":" + number(topLeft.y) +
              ",\"w\":" + number(bottomRight.x - topLeft.x) + ",\"h\":" + number(bottomRight.y - topLeft.y) +
              ",\"disabled\":" + (button->interactable ? "false" : "true") + "}";
  }
  placed += "]";
  if (placed != placed_) {
    velquor_mirror_buttons(this, placed.c_str());
    placed_ = std::move(placed);
    shown_ = std::move(shown);
    // No index equals -2, so the next line sends the focus again even when it is unchanged.
    focused_ = -2;  // the new buttons hold no focus yet
  }
  if (focused != focused_) velquor_mirror_focus(focused);
  focused_ = focused;
}

void ButtonMirror::press(int index) {
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  // The mirror may be a frame behind the game: the button it stands for is
  // looked for among those shown now.
  for (const platform::Button* button : engine::focusOrder(engine_)) {
    // Caption and target must both match; the first match is pressed, and a button that has gone
    // does nothing.
    if (Mirrored{captionOf(*button), button->target()} != shown_[static_cast<std::size_t>(index)]) continue;
    // The focus must move first, since Enter carries no button of its own.
    engine_.focus(*button);
    engine_.events().key({platform::Key::Enter, false});
    pressed_();
    return;
  }
}

}  // namespace velquor::web
