// Input events from a backend, turned into one frame's pointer and touches.
// A finger can also act as the primary pointer, as on a phone; a second change
// of the same button or finger within one frame waits for the next frame, so
// that a quick click still gives a press that begins and ends; so does a
// second key. A burst of
// presses far beyond what a player makes (thousands of clicks queued in a few
// frames) would keep the game busy for minutes: beyond a bound, whole presses
// are dropped from the front, the newest one kept, with one log line a burst,
// so the game answers within a frame or two of the burst ending. Moves in a
// row of the same pointer or finger are merged as they arrive.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string_view>

#include "platform/platform.h"

namespace velquor::engine {

class InputQueue {
 public:
  using Vec2 = platform::Vec2;
  using Log = std::function<void(std::string_view)>;

  // More events than this waiting at a frame are a burst.
  static constexpr std::size_t kBurst = 16;
  // The most events kept waiting between two frames.
  static constexpr std::size_t kMostWaiting = 4096;

  explicit InputQueue(Log log = {}) : log_(std::move(log)) {}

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
  // The platform's Back, which a keyboard's Escape is.
  void back() { key({platform::Key::Escape, false}); }
  // A mouse moving over the screen with no button held, or leaving it.
  void hover(Vec2 position) { push({Kind::Hover, 0, position, false}); }
  void hoverEnds() { push({Kind::HoverEnds, 0, {0, 0}, false}); }
  // Keys are never dropped from a burst: they belong to no finger (ids 0 up)
  // nor to the pointer (-1).
  void key(platform::KeyPress press) { push({Kind::Key, kKeyboard, {0, 0}, false, press}); }

  bool empty() const { return pending_.empty(); }
  std::size_t waiting() const { return pending_.size(); }
  // Replaces last frame's state in `input` by this frame's.
  void apply(platform::Input& input);

 private:
  static constexpr int kKeyboard = -2;
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    Hover,
    HoverEnds,
    Key
  };
  struct Event {
    Kind kind;
    int id;
    Vec2 position;
    bool drivesPointer;
    platform::KeyPress keyPress{};
  };
  void push(Event e);
  void applyEvents(platform::Input& input);
  // Drops the whole presses at the front of the queue but the newest one.
  void dropBacklog();

  Log log_;
  std::deque<Event> pending_;
  bool droppedInBurst_ = false;    // this burst's log line is written
  std::set<int> heldAtLastFrame_;  // fingers, and -1 for the pointer's button, down after the last frame
  int pointerTouch_ = -1;          // the finger acting as the primary pointer
};

}  // namespace velquor::engine
