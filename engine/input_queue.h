// Input events from a backend, turned into one frame's pointer and touches.
// A finger can also act as the primary pointer, as on a phone; a second change
// of the same button or finger within one frame waits for the next frame, so
// that a quick click still gives a press that begins and ends.
#pragma once

#include <deque>

#include "platform/platform.h"

namespace velquor::engine {

class InputQueue {
 public:
  using Vec2 = platform::Vec2;

  void pointerDown(Vec2 position) { push({Kind::PointerDown, 0, position, false}); }
  void pointerMove(Vec2 position) { push({Kind::PointerMove, 0, position, false}); }
  void pointerUp(Vec2 position) { push({Kind::PointerUp, 0, position, false}); }
  // `drivesPointer`: the first such finger down is also the primary pointer.
  void touchDown(int id, Vec2 position, bool drivesPointer = true) {
    push({Kind::TouchDown, id, position, drivesPointer});
  }
  void touchMove(int id, Vec2 position) { push({Kind::TouchMove, id, position, false}); }
  void touchUp(int id, Vec2 position) { push({Kind::TouchUp, id, position, false}); }
  // Mouse-wheel steps, positive away from the player.
  void wheel(float steps) { push({Kind::Wheel, 0, {steps, 0}, false}); }
  void back() { push({Kind::Back, 0, {0, 0}, false}); }
  // A mouse moving over the screen with no button held, or leaving it.
  void hover(Vec2 position) { push({Kind::Hover, 0, position, false}); }
  void hoverEnds() { push({Kind::HoverEnds, 0, {0, 0}, false}); }

  bool empty() const { return pending_.empty(); }
  // Replaces last frame's state in `input` by this frame's.
  void apply(platform::Input& input);

 private:
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    Back,
    Hover,
    HoverEnds
  };
  struct Event {
    Kind kind;
    int id;
    Vec2 position;
    bool drivesPointer;
  };
  void push(Event e) { pending_.push_back(e); }

  std::deque<Event> pending_;
  int pointerTouch_ = -1;  // the finger acting as the primary pointer
};

}  // namespace velquor::engine
