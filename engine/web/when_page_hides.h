// Calls back when the page goes out of sight or is left (visibilitychange to
// hidden, pagehide): the last moment a phone browser surely runs our code, so
// the game saves its settings there.
#pragma once

#include <functional>

namespace velquor::engine {

class WhenPageHides {
 public:
  // Lives as long as the page.
  explicit WhenPageHides(std::function<void()> hidden);
  WhenPageHides(const WhenPageHides&) = delete;
  WhenPageHides& operator=(const WhenPageHides&) = delete;

  void operator()() const { hidden_(); }

 private:
  std::function<void()> hidden_;
};

}  // namespace velquor::engine
