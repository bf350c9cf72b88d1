#include "engine/input_queue.h"

#include <algorithm>
#include <vector>

namespace velquor::engine {

using platform::Input;
using platform::Touch;

namespace {
Touch* findTouch(Input& input, int id) {
  for (auto& t : input.touches)
    if (t.id == id) return &t;
  return nullptr;
}
}  // namespace

void InputQueue::apply(Input& input) {
  input.pointerWentDown = input.pointerWentUp = input.back = false;
  input.wheel = 0;
  std::erase_if(input.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : input.touches) {
    t.phase = Touch::Phase::Stationary;
    t.delta = {0, 0};
  }

  bool pointerChanged = false;
  std::vector<int> touchesChanged;
  auto changed = [&](int id) {
    return std::find(touchesChanged.begin(), touchesChanged.end(), id) != touchesChanged.end();
  };
  auto pressPointer = [&](Vec2 at) {
    input.pointerHeld = input.pointerWentDown = pointerChanged = true;
    input.pointerPosition = at;
  };
  auto releasePointer = [&](Vec2 at) {
    input.pointerHeld = false;
    input.pointerWentUp = pointerChanged = true;
    input.pointerPosition = at;
  };

  while (!pending_.empty()) {
    const Event e = pending_.front();
    Touch* touch = findTouch(input, e.id);
    switch (e.kind) {
      case Kind::PointerDown:
        if (pointerChanged) return;
        if (!input.pointerHeld) pressPointer(e.position);
        break;
      case Kind::PointerMove:
        if (pointerTouch_ < 0) input.pointerPosition = e.position;
        break;
      case Kind::PointerUp:
        if (pointerChanged) return;
        if (input.pointerHeld && pointerTouch_ < 0) releasePointer(e.position);
        break;
      case Kind::TouchDown:
        if (changed(e.id)) return;
        if (touch) break;  // already down: a repeated event
        input.touches.push_back({e.id, e.position, {0, 0}, Touch::Phase::Began});
        touchesChanged.push_back(e.id);
        if (e.drivesPointer && pointerTouch_ < 0 && !input.pointerHeld && !pointerChanged) {
          pointerTouch_ = e.id;
          pressPointer(e.position);
        }
        break;
      case Kind::TouchMove:
        if (!touch) break;
        touch->delta += e.position - touch->position;
        touch->position = e.position;
        if (touch->phase == Touch::Phase::Stationary) touch->phase = Touch::Phase::Moved;
        if (e.id == pointerTouch_) input.pointerPosition = e.position;
        break;
      case Kind::TouchUp:
        if (!touch) break;
        if (changed(e.id) || (e.id == pointerTouch_ && pointerChanged)) return;
        touch->delta += e.position - touch->position;
        touch->position = e.position;
        touch->phase = Touch::Phase::Ended;
        touchesChanged.push_back(e.id);
        if (e.id == pointerTouch_) {
          pointerTouch_ = -1;
          releasePointer(e.position);
        }
        break;
      case Kind::Wheel:
        input.wheel += e.position.x;
        break;
      case Kind::Back:
        if (input.back) return;  // one Back a frame
        input.back = true;
        break;
      case Kind::Hover:
        input.hovering = true;
        input.hoverPosition = e.position;
        break;
      case Kind::HoverEnds:
        input.hovering = false;
        break;
    }
    pending_.pop_front();
  }
}

}  // namespace velquor::engine
