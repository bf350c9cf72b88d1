// SDL's mouse and finger events as the engine's pointer and touches, in
// drawable pixels with the origin at the bottom left. The mouse is the primary
// pointer; with SDL's mouse-to-touch hint its drags also arrive as a finger
// that does not drive the pointer. Touch-screen fingers are touches that do
// (the first one is the primary pointer), and the mouse events SDL makes up
// from them are dropped, so each physical action counts once. A mouse moving
// with no button held hovers; its wheel steps pass on too, and so do the
// game's keys (Tab, Enter, Space, Escape as Back, the arrows, plus and minus).
#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/input_queue.h"

namespace velquor::desktop {

class SdlInput {
 public:
  // The window in points (where mouse events arrive) and in pixels.
  void setGeometry(platform::Vec2 windowSize, platform::Vec2 drawableSize);
  // Passes `event` on to `queue` when it is input; false when it is not.
  bool handle(const SDL_Event& event, engine::InputQueue& queue);

 private:
  platform::Vec2 fromWindow(float x, float y) const;
  platform::Vec2 fromFinger(float x, float y) const;
  int touchId(SDL_TouchID device, SDL_FingerID finger, bool assign);

  platform::Vec2 window_{1, 1};
  platform::Vec2 drawable_{1, 1};
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int nextTouch_ = 0;
};

}  // namespace velquor::desktop
