// The services every component reaches through its scene: input, the settings
// store, random numbers, the system language, opening addresses, the debug log
// and scene loading. The engine implements them; tests drive a headless one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

namespace velquor::platform {

// Integers under text keys. A missing key reads 0; a write is visible to later
// reads at once; save makes every write so far durable.
class SettingsStore {
 public:
  virtual std::int32_t read(std::string_view key) const = 0;
  virtual void write(std::string_view key, std::int32_t value) = 0;
  virtual void save() = 0;

 protected:
  ~SettingsStore() = default;
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  Vec2 position{};  // screen pixels, origin bottom left, y up
  Vec2 delta{};     // movement since the previous frame
  Phase phase = Phase::Began;
};

// This frame's pointer and touches. The primary pointer is the mouse, or the
// first finger on a touch screen.
struct Input {
  Vec2 pointerPosition{};
  bool pointerWentDown = false;  // in this frame
  bool pointerWentUp = false;    // in this frame
  bool pointerHeld = false;
  std::vector<Touch> touches;  // in the order the fingers went down
};

class Platform : public Clock {
 public:
  virtual const Input& input() const = 0;
  virtual SettingsStore& store() = 0;
  // A uniform integer from min (inclusive) to maxExclusive.
  virtual int randomRange(int min, int maxExclusive) = 0;
  // Two-letter ISO 639-1 code in lower case, or empty when unknown.
  virtual std::string systemLanguage() const = 0;
  virtual void openAddress(std::string_view address) = 0;
  virtual void log(std::string_view line) = 0;
  void log(int number) { log(std::to_string(number)); }
  // Takes effect once the operation that asks for it has returned (end of frame).
  virtual void loadScene(std::string_view name) = 0;

 protected:
  ~Platform() = default;
};

}  // namespace velquor::platform
