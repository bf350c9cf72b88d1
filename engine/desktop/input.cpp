#include "engine/desktop/input.h"

#include <algorithm>

namespace velquor::desktop {

using platform::Vec2;

void SdlInput::setGeometry(Vec2 windowSize, Vec2 drawableSize) {
  window_ = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
  drawable_ = drawableSize;
}

Vec2 SdlInput::fromWindow(float x, float y) const {
  return {x * drawable_.x / window_.x, drawable_.y - y * drawable_.y / window_.y};
}

Vec2 SdlInput::fromFinger(float x, float y) const { return {x * drawable_.x, (1 - y) * drawable_.y}; }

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
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) queue.hover(at);
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      queue.wheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                     : event.wheel.y));
      return true;
    case SDL_KEYDOWN:
      // Escape goes back a screen, as a phone's Back does; other keys are the loop's.
      if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return false;
      if (!event.key.repeat) queue.back();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) queue.hoverEnds();
      return false;
    case SDL_FINGERDOWN: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      const bool fromMouse = f.touchId == SDL_MOUSE_TOUCHID;
      queue.touchDown(touchId(f.touchId, f.fingerId, true), fromFinger(f.x, f.y), !fromMouse);
      return true;
    }
    case SDL_FINGERMOTION: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (const int id = touchId(f.touchId, f.fingerId, false); id >= 0)
        queue.touchMove(id, fromFinger(f.x, f.y));
      return true;
    }
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (const int id = touchId(f.touchId, f.fingerId, false); id >= 0) {
        queue.touchUp(id, fromFinger(f.x, f.y));
        fingers_.erase({f.touchId, f.fingerId});
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velquor::desktop
