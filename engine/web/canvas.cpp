/*
 * Sizes the canvas's drawing buffer in device pixels and converts points between CSS and screen
 * coordinates. The constructor and the window's resize event run fit(), which stores the size and
 * ratio that toScreen() and toCss() read, then passes them to the callback from onResize().
 */
#include "engine/web/canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace velquor::engine {

Canvas::Canvas(std::string selector) : selector_(std::move(selector)) {
  fit();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                 [](int, const EmscriptenUiEvent*, void* self) -> EM_BOOL {
                                   static_cast<Canvas*>(self)->fit();
                                   return true;
                                 });
}

void Canvas::onResize(Resized resized) {
  resized_ = std::move(resized);
  resized_(size_, pixelRatio_);
}

void Canvas::fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  const auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
  const platform::Vec2 size(std::max(1.0, std::round(cssWidth * ratio)),
                            std::max(1.0, std::round(cssHeight * ratio)));
  // Setting a canvas's size clears it, even to the same size, so an unchanged fit stops here.
  if (size == size_ && ratio == pixelRatio_) return;
  size_ = size;
  pixelRatio_ = ratio;
  emscripten_set_canvas_element_size(selector_.c_str(), static_cast<int>(size.x), static_cast<int>(size.y));
  if (resized_) resized_(size_, pixelRatio_);
}

// With ratio 2 and a buffer 800 high, CSS (10, 30) gives (20, 740).
platform::Vec2 Canvas::toScreen(double cssX, double cssY) const {
  return {static_cast<float>(cssX) * pixelRatio_, size_.y - static_cast<float>(cssY) * pixelRatio_};
}

platform::Vec2 Canvas::toCss(platform::Vec2 screen) const {
  return {screen.x / pixelRatio_, (size_.y - screen.y) / pixelRatio_};
}

}  // namespace velquor::engine
