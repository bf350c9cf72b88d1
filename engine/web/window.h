// The page's canvas, which fills the window inside its safe area (clear of
// notches and rounded corners), and its WebGL2 context. The drawing buffer is
// the canvas's CSS size times the page's drawing pixels per CSS pixel
// (web/boot.js's velquorPixelRatio, which sizes the canvas before the game
// runs), refitted whenever the window changes size (a phone turned, a browser
// window resized).
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"

namespace velquor::web {

class Window {
 public:
  using Resized = std::function<void(platform::Vec2 size, float pixelRatio)>;

  // `selector` names the canvas element, as "#game"; it is sized at once,
  // so that the context made next gets one drawing buffer rather than a
  // small one and then the real one. Lives as long as the page.
  explicit Window(std::string selector);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the canvas's WebGL2 context, as the page makes it (web/boot.js's
  // velquorMakeContext: usually made already), and makes it current; false
  // when the browser has no WebGL2.
  bool makeWebGl2Context() const;

  // A browser may take the GPU back at any time (a phone does for a page in
  // the background): `lost` hears it at once, when every GL object is gone
  // and GL calls do nothing; `restored` when the context is back, empty, for
  // everything to be made anew. Claiming the loss tells the browser that the
  // page wants the context back.
  void onContextLoss(std::function<void()> lost, std::function<void()> restored);

  // `resized` hears the size, in device pixels, at once and after every change.
  void onResize(Resized resized);

  const std::string& selector() const { return selector_; }
  platform::Vec2 size() const { return size_; }
  // Drawing-buffer pixels to one CSS pixel.
  float pixelRatio() const { return pixelRatio_; }

  // A point in CSS pixels from the window's top left, in screen pixels (device
  // pixels from the canvas's bottom left, y up), and back.
  platform::Vec2 toScreen(double cssX, double cssY) const;
  platform::Vec2 toCss(platform::Vec2 screen) const;

 private:
  void fit();

  std::string selector_;
  Resized resized_;
  std::function<void()> contextLost_, contextRestored_;
  platform::Vec2 size_{0, 0};
  float pixelRatio_ = 1;
  double cssLeft_ = 0, cssTop_ = 0;  // the canvas's corner in the window
};

// The renderer's GL loader on the web: the linked function of that name
// ("glClear") among those the renderer uses; null for any other.
void* webGlFunction(const char* name);

}  // namespace velquor::web
