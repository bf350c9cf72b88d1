#include "engine/web/input.h"

#include <emscripten/html5.h>

#include <cstring>
#include <optional>

namespace velquor::web {

namespace {
constexpr unsigned short kMainButton = 0;
// A held mouse button is a finger of its own, so that a drag turns the cube
// as a finger does and a click is a tap; no browser numbers a touch this high.
constexpr int kMouseFinger = 1 << 30;

// Wheel steps away from the player: a notch is 100 pixels or 3 lines in
// today's browsers, and a positive delta scrolls towards the player.
float wheelSteps(const EmscriptenWheelEvent& event) {
  const double perStep = event.deltaMode == DOM_DELTA_PIXEL ? 100 : event.deltaMode == DOM_DELTA_LINE ? 3 : 1;
  return static_cast<float>(-event.deltaY / perStep);
}
// The game's key for a browser key (KeyboardEvent.key), if it is one. With
// Ctrl, Alt or Meta held a key is the browser's (Ctrl and Plus zooms the
// page), but for Ctrl+Z, the game's undo.
std::optional<platform::KeyPress> keyPress(const EmscriptenKeyboardEvent& event) {
  using platform::Key;
  const bool z = std::strcmp(event.key, "z") == 0 || std::strcmp(event.key, "Z") == 0;
  if (event.ctrlKey && z && !event.altKey && !event.metaKey) return platform::KeyPress{Key::Undo};
  if (event.ctrlKey || event.altKey || event.metaKey) return std::nullopt;
  static constexpr std::pair<const char*, Key> kKeys[] = {
      {"Tab", Key::Tab},        {"Enter", Key::Enter},      {" ", Key::Space},    {"Escape", Key::Escape},
      {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
      {"+", Key::Plus},         {"=", Key::Plus},           {"-", Key::Minus},    {"Backspace", Key::Undo},
  };
  for (const auto& [name, key] : kKeys) {
    if (std::strcmp(event.key, name) != 0) continue;
    const bool shiftable = key != Key::Plus && key != Key::Minus && key != Key::Undo;
    return platform::KeyPress{key, event.shiftKey && shiftable};
  }
  return std::nullopt;
}

// A held key repeats only where repeating makes sense: moving, turning, zooming.
bool repeats(platform::Key key) {
  return key != platform::Key::Enter && key != platform::Key::Space && key != platform::Key::Escape &&
         key != platform::Key::Undo;
}

}  // namespace

// Client coordinates are the window's: the window maps them onto the canvas,
// which the page keeps inside the safe area.
BrowserInput::BrowserInput(const Window& window, engine::InputQueue& events, std::function<void()> arrived)
    : window_(window), events_(events), arrived_(std::move(arrived)) {
  const auto onTouch = [](int type, const EmscriptenTouchEvent* event, void* self) -> EM_BOOL {
    auto& forwarder = *static_cast<BrowserInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& touch = event->touches[i];
      if (!touch.isChanged) continue;
      const auto id = static_cast<int>(touch.identifier);
      const platform::Vec2 at = forwarder.window_.toScreen(touch.clientX, touch.clientY);
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
        forwarder.events_.touchDown(id, at, /*drivesPointer=*/true);
      else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
        forwarder.events_.touchMove(id, at);
      else  // end or cancel
        forwarder.events_.touchUp(id, at);
    }
    forwarder.arrived_();
    return true;
  };
  const auto onMouse = [](int type, const EmscriptenMouseEvent* event, void* self) -> EM_BOOL {
    auto& forwarder = *static_cast<BrowserInput*>(self);
    const platform::Vec2 at = forwarder.window_.toScreen(event->clientX, event->clientY);
    engine::InputQueue& events = forwarder.events_;
    if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
      events.hoverEnds();
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      if (forwarder.mouseHeld_)
        events.touchMove(kMouseFinger, at);
      else
        events.hover(at);
    } else if (event->button == kMainButton && type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      forwarder.mouseHeld_ = true;
      events.touchDown(kMouseFinger, at, /*drivesPointer=*/true);
    } else if (event->button == kMainButton && forwarder.mouseHeld_) {
      forwarder.mouseHeld_ = false;
      events.touchUp(kMouseFinger, at);
      events.hover(at);
    }
    forwarder.arrived_();
    return true;
  };
  const auto onWheel = [](int, const EmscriptenWheelEvent* event, void* self) -> EM_BOOL {
    auto& forwarder = *static_cast<BrowserInput*>(self);
    forwarder.events_.wheel(wheelSteps(*event));
    forwarder.arrived_();
    return true;
  };

  // Keys on the whole page (Escape goes back a screen, as on the desktop;
  // keys that are no game's key are the browser's): the buttons that mirror the game's for a screen
  // reader take the browser's focus, and their keys are the game's too. A
  // claimed key does nothing of the browser's (Tab moves no browser focus,
  // Enter presses no mirrored button a second time).
  const auto onKey = [](int, const EmscriptenKeyboardEvent* event, void* self) -> EM_BOOL {
    auto& forwarder = *static_cast<BrowserInput*>(self);
    const auto press = keyPress(*event);
    if (!press) return false;
    if (!event->repeat || repeats(press->key)) forwarder.events_.key(*press);
    forwarder.arrived_();
    return true;
  };

  const char* target = window.selector().c_str();
  emscripten_set_touchstart_callback(target, this, false, onTouch);
  emscripten_set_touchmove_callback(target, this, false, onTouch);
  emscripten_set_touchend_callback(target, this, false, onTouch);
  emscripten_set_touchcancel_callback(target, this, false, onTouch);
  emscripten_set_mousedown_callback(target, this, false, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onMouse);
  emscripten_set_mouseleave_callback(target, this, false, onMouse);
  emscripten_set_wheel_callback(target, this, false, onWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onKey);
}

}  // namespace velquor::web
