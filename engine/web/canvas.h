// The page's canvas, which fills the window from its top left corner. Its
// drawing buffer is its CSS size times devicePixelRatio, refitted whenever the
// window changes size (a phone turned, a browser window resized).
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"

namespace velquor::engine {

class Canvas {
 public:
  using Resized = std::function<void(platform::Vec2 size, float pixelRatio)>;

  // `selector` names the canvas element, as "#game"; it is sized at once.
  // Lives as long as the page.
  explicit Canvas(std::string selector);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // `resized` hears the size, in device pixels, at once and after every change.
  void onResize(Resized resized);

  const std::string& selector() const { return selector_; }
  platform::Vec2 size() const { return size_; }
  float pixelRatio() const { return pixelRatio_; }

  // A point in CSS pixels from the window's top left, in screen pixels (device
  // pixels from the bottom left, y up), and back.
  platform::Vec2 toScreen(double cssX, double cssY) const;
  platform::Vec2 toCss(platform::Vec2 screen) const;

 private:
  void fit();

  std::string selector_;
  Resized resized_;
  platform::Vec2 size_{0, 0};
  float pixelRatio_ = 1;
};

}  // namespace velquor::engine
