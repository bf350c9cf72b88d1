// Routines: sequences owned by a component that pause for a number of seconds
// between steps (`co_await wait(0.04)`) and are resumed by the frame loop at the
// first frame after the pause has passed.
#pragma once

#include <exception>
#include <utility>

#include "platform/coroutine.h"

namespace velquor::platform {

// What a routine needs from the engine while it runs: the current frame time.
class Clock {
 public:
  virtual double now() const = 0;

 protected:
  ~Clock() = default;
};

// Frame times are sums of decimal steps; a pause ends within this of its due time.
inline constexpr double kTimeTolerance = 1e-6;

class Routine {
 public:
  struct promise_type {
    const Clock* clock = nullptr;
    double due = 0.0;  // frame time at which the current pause ends

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    // A routine starts when its component starts it, not when it is made.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Kept alive after the end so that the owner alone destroys the frame.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  double due() const { return handle_.promise().due; }

  // Runs the routine up to its first pause, measured on `clock`.
  void begin(const Clock& clock) {
    handle_.promise().clock = &clock;
    handle_.promise().due = clock.now();
    handle_.resume();
  }
  void resume() { handle_.resume(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// `co_await wait(s)` inside a routine: pause for s seconds of frame time.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.due = promise.clock->now() + seconds;
  }
  void await_resume() const noexcept {}
};

inline Wait wait(double seconds) { return Wait{seconds}; }

}  // namespace velquor::platform
