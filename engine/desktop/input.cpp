/*
 * Turns SDL events into calls on the engine's input queue, converting positions to drawable pixels
 * with y pointing up. The result of handle decides who acts next: true ends the event here, even
 * when it was deliberately dropped, and false leaves it to the frame loop. Positions depend on the
 * last setGeometry call, so that must follow each resize. Fingers keep a small number of their own
 * from touch down to touch up.
 */
#include "engine/desktop/input.h"

#include <algorithm>
#include <optional>

namespace velquor::desktop {

using platform::Vec2;

void SdlInput::setGeometry(Vec2 windowSize, Vec2 drawableSize) {
  // At least 1 each way, because fromWindow divides by these.
  window_ = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
  drawable_ = drawableSize;
}

Vec2 SdlInput::fromWindow(float x, float y) const {
  // With a window of 400x300 points and 800x600 pixels, the point (100, 50) becomes (200, 500).
  return {x * drawable_.x / window_.x, drawable_.y - y * drawable_.y / window_.y};
}

namespace {

// The game's key for an SDL key, if it is one; a held key repeats only where
// repeating makes sense (moving, turning, zooming), not where it presses.
std::optional<platform::KeyPress> keyPress(const SDL_KeyboardEvent& event) {
  using platform::Key;
  const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  const auto key = [&]() -> std::optional<Key> {
    switch (event.keysym.sym) {
      case SDLK_TAB:
        return Key::Tab;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return Key::Enter;
      case SDLK_SPACE:
        return Key::Space;
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        return Key::Escape;
      case SDLK_LEFT:
        return Key::Left;
      case SDLK_RIGHT:
        return Key::Right;
      case SDLK_UP:
        return Key::Up;
      case SDLK_DOWN:
        return Key::Down;
      case SDLK_PLUS:
      case SDLK_KP_PLUS:
      // On many layouts plus is Shift with this key, so it counts with or without Shift.
      case SDLK_EQUALS:
        return Key::Plus;
      case SDLK_MINUS:
      case SDLK_KP_MINUS:
        return Key::Minus;
      case SDLK_BACKSPACE:
        return Key::Undo;
      case SDLK_z:
        if ((event.keysym.mod & KMOD_CTRL) != 0) return Key::Undo;
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }();
  if (!key) return std::nullopt;
  // Held, an undo would run off with every step in a blink.
  const bool presses = *key == Key::Enter || *key == Key::Space || *key == Key::Escape || *key == Key::Undo;
  if (event.repeat && presses) return std::nullopt;
  // Shift is dropped for plus and minus, where it may only be part of typing the sign, and for
  // undo.
  return platform::KeyPress{*key, shift && *key != Key::Plus && *key != Key::Minus && *key != Key::Undo};
}

}  // namespace

// SDL gives finger positions as fractions of the window from the top left: (0.25, 0.25) on 800x600
// pixels becomes (200, 450).
Vec2 SdlInput::fromFinger(float x, float y) const { return {x * drawable_.x, (1 - y) * drawable_.y}; }

// Returns the finger's number, or -1 when it is unknown and `assign` is false. The device is part
// of the key because finger ids may repeat between devices.
int SdlInput::touchId(SDL_TouchID device, SDL_FingerID finger, bool assign) {
  const auto key = std::make_pair(device, finger);
  if (const auto found = fingers_.find(key); found != fingers_.end()) return found->second;
  if (!assign) return -1;
  return fingers_[key] = nextTouch_++;
}

bool SdlInput::handle(const SDL_Event& event, engine::InputQueue& queue) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      const Vec2 at = fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN)
        queue.pointerDown(at);
      else
        queue.pointerUp(at);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      const Vec2 at = fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      queue.pointerMove(at);
      // Tests the left button alone, so a move with another button held still hovers.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) queue.hover(at);
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // A flipped wheel reports the opposite sign, so it is turned back: -1 becomes 1.
      queue.wheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                     : event.wheel.y));
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) queue.hoverEnds();
      // Still false, since the loop handles window events itself.
      return false;
    case SDL_KEYDOWN:
      // Escape goes back a screen, as a phone's Back does; keys that are no
      // game's key are the loop's.
      if (const auto press = keyPress(event.key)) {
        queue.key(*press);
        return true;
      }
      return false;
    case SDL_FINGERDOWN: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      const bool fromMouse = f.touchId == SDL_MOUSE_TOUCHID;
      queue.touchDown(touchId(f.touchId, f.fingerId, true), fromFinger(f.x, f.y), !fromMouse);
      return true;
    }
    case SDL_FINGERMOTION: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // Motion of a finger whose touch down was not seen here is dropped.
      if (const int id = touchId(f.touchId, f.fingerId, false); id >= 0)
        queue.touchMove(id, fromFinger(f.x, f.y));
      return true;
    }
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (const int id = touchId(f.touchId, f.fingerId, false); id >= 0) {
        queue.touchUp(id, fromFinger(f.x, f.y));
        // Forgotten after its last use, so a finger id that SDL reuses gets a new number.
        fingers_.erase({f.touchId, f.fingerId});
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velquor::desktop
