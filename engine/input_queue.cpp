/*
 * Gathers input events between frames and replays them into one frame's pointer, touch, wheel and
 * key state. push merges moves in a row and bounds the backlog; apply thins a burst, then replays
 * in order until an event must wait for the next frame. What stays in pending_ makes
 * Engine::nextFrameDue ask for a frame at once. heldAtLastFrame_, refreshed after each replay,
 * tells dropBacklog what was down before the remaining events.
 */
#include "engine/input_queue.h"

#include <algorithm>
#include <set>
#include <string>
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

void InputQueue::push(Event e) {
  const bool isMove = e.kind == Kind::PointerMove || e.kind == Kind::TouchMove || e.kind == Kind::Hover;
  // Only the very last event is merged here, so a move can't slip ahead of a down or up that
  // arrived before it.
  if (isMove && !pending_.empty() && pending_.back().kind == e.kind && pending_.back().id == e.id) {
    pending_.back().position = e.position;  // a touch's delta runs from where it was to the last point
    return;
  }
  if (e.kind == Kind::Wheel && !pending_.empty() && pending_.back().kind == Kind::Wheel) {
    pending_.back().position.x += e.position.x;  // steps in a row add up
    return;
  }
  if (pending_.size() >= kMostWaiting && isMove) {
    // A flood of moves: the newest place of each pointer or finger is enough,
    // unless it went down or up since.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      if (it->id != e.id ||
          (it->kind != e.kind && (it->kind == Kind::PointerMove) == (e.kind == Kind::PointerMove)))
        continue;
      if (it->kind != e.kind) break;
      it->position = e.position;
      return;
    }
  }
  if (pending_.size() >= kMostWaiting) dropBacklog();
  if (pending_.size() >= kMostWaiting) return;  // nothing whole to drop: the flood itself goes
  pending_.push_back(e);
}

void InputQueue::dropBacklog() {
  // A press that goes down and comes up again within the queue can go whole
  // without leaving anything held. Events of what was held before the queue
  // (and strays) stay. The presses are cut at each up that leaves nothing
  // held that went down in the queue; all but the newest press go.
  constexpr int kPointer = -1;  // finger ids are 0 or more
  std::set<int> heldBefore = heldAtLastFrame_;
  std::set<int> downHere;
  std::vector<bool> keep(pending_.size(), false);
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Event& e = pending_[i];
    const bool pointer =
        e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp;
    const int thing = pointer ? kPointer : e.id;
    const bool down = e.kind == Kind::PointerDown || e.kind == Kind::TouchDown;
    const bool up = e.kind == Kind::PointerUp || e.kind == Kind::TouchUp;
    // Something already down keeps its events up to and including its up; a later down of the same
    // finger or button then counts as a press made here.
    if (heldBefore.contains(thing)) {
      keep[i] = true;
      if (up) heldBefore.erase(thing);
      continue;
    }
    if (down) {
      downHere.insert(thing);
    } else if (up) {
      // erase gives 0 for an up with no down here. With two fingers down, the first up makes no
      // cut; only the one that empties downHere does.
      if (downHere.erase(thing) == 0)
        keep[i] = true;
      else if (downHere.empty())
        cuts.push_back(i + 1);
    } else if (!pointer && !downHere.contains(thing)) {
      // Keys stay by this branch, as their id of -2 never enters downHere. Pointer moves outside a
      // press are left unmarked.
      keep[i] = true;
    }
  }
  // Three queued clicks are events 0 to 5 with cuts 2, 4 and 6: newest is 4, so events 4 and 5
  // stay and four go. An unfinished press after the last cut stays too.
  if (cuts.size() < 2) return;
  const std::size_t newest = cuts[cuts.size() - 2];
  std::deque<Event> kept;
  for (std::size_t i = 0; i < pending_.size(); ++i)
    if (keep[i] || i >= newest) kept.push_back(pending_[i]);
  const std::size_t dropped = pending_.size() - kept.size();
  pending_ = std::move(kept);
  if (!droppedInBurst_ && log_)
    log_("input: a burst of presses came faster than frames can take them; " + std::to_string(dropped) +
         " events were dropped, and more may be until it ends (the newest press is kept)");
  droppedInBurst_ = true;
}

void InputQueue::apply(Input& input) {
  if (pending_.size() > kBurst) dropBacklog();
  if (pending_.empty()) droppedInBurst_ = false;
  applyEvents(input);
  heldAtLastFrame_.clear();
  // This -1 must match kPointer in dropBacklog. A pointer driven by a finger is left out, because
  // that finger's own up releases it.
  if (input.pointerHeld && pointerTouch_ < 0) heldAtLastFrame_.insert(-1);
  for (const Touch& t : input.touches)
    if (t.phase != Touch::Phase::Ended) heldAtLastFrame_.insert(t.id);
}

void InputQueue::applyEvents(Input& input) {
  input.pointerWentDown = input.pointerWentUp = input.back = false;
  input.wheel = 0;
  input.key.reset();
  // A lifted finger is reported as Ended for one frame, then removed here.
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
        // Returning before pop_front leaves this event and all behind it queued in order. A down
        // and up queued together thus give pointerWentDown in one frame and pointerWentUp in the
        // next.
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
        // This must come before the repeat check: a finger lifted in this frame is still listed as
        // Ended, so its new down would be taken for a repeat and lost.
        if (changed(e.id)) return;
        if (touch) break;  // already down: a repeated event
        input.touches.push_back({e.id, e.position, {0, 0}, Touch::Phase::Began});
        touchesChanged.push_back(e.id);
        // A finger that lands while the pointer is held, or after it changed in this frame, stays
        // a plain touch until it lifts.
        if (e.drivesPointer && pointerTouch_ < 0 && !input.pointerHeld && !pointerChanged) {
          pointerTouch_ = e.id;
          pressPointer(e.position);
        }
        break;
      case Kind::TouchMove:
        if (!touch) break;
        touch->delta += e.position - touch->position;
        touch->position = e.position;
        // Began outlasts a move in the same frame: down at x 10, then moved to 14, reads as Began
        // with a delta of 4.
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
      case Kind::Hover:
        input.hovering = true;
        input.hoverPosition = e.position;
        break;
      case Kind::HoverEnds:
        input.hovering = false;
        break;
      case Kind::Key:
        if (input.key) return;
        input.key = e.keyPress;
        break;
    }
    pending_.pop_front();
  }
}

}  // namespace velquor::engine
