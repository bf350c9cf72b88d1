// The SDL window and its GL context: OpenGL ES 3.0 (desktop GL 3.3 core when
// ES is not offered), with multisampling when the driver has it, resizable,
// high-DPI aware, full screen on request.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math.h"

namespace velquor::desktop {

struct WindowRequest {
  std::string title;
  int width = 0, height = 0;  // points; 0: full screen
  bool vsync = true;
};

class Window {
 public:
  // Null with SDL's reason in `error` when no context can be made.
  static std::unique_ptr<Window> open(const WindowRequest& request, std::string& error);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  bool desktopGl() const { return desktopGl_; }
  bool vsync() const { return vsync_; }
  // What was made, for the log: "OpenGL ES 3.2 Mesa 22.3.6, 4x multisampling".
  std::string description() const;

  platform::Vec2 windowSize() const;    // points
  platform::Vec2 drawableSize() const;  // pixels
  void toggleFullscreen();
  // A window (not full screen, not maximised) shrinks and moves as little as
  // needed for it and its frame to fit the screen's usable area.
  void keepOnScreen();
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  Window(SDL_Window* window, SDL_GLContext context, bool desktopGl, int samples);

  SDL_Window* window_;
  SDL_GLContext context_;
  bool desktopGl_;
  int samples_;
  bool vsync_ = false;
};

}  // namespace velquor::desktop
