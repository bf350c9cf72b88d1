#include "engine/desktop/window.h"

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <vector>

#include "engine/desktop/window_icon.h"
#include "engine/desktop/window_limits.h"

namespace velquor::desktop {

namespace {

void setIcon(SDL_Window* window) {
  std::vector<unsigned char> pixels = windowIconPixels();
  // The surface borrows `pixels` rather than copying them, so the vector must outlive it. A row is
  // 4 * 64 = 256 bytes.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize, 32,
                                                         4 * kWindowIconSize, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;  // a window without an icon still plays
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

struct ContextKind {
  bool desktopGl;
  int samples;
};

// Most wanted first: GL ES is what the web build has too.
constexpr ContextKind kKinds[] = {{false, 4}, {false, 0}, {true, 4}, {true, 0}};

// Must run before SDL_CreateWindow. The reset keeps settings of an earlier try from leaking into
// this one.
void requestContext(const ContextKind& kind) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      kind.desktopGl ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.desktopGl ? 3 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, kind.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, kind.samples);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowRequest& request, std::string& error) {
  const bool fullScreen = request.width <= 0 || request.height <= 0;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // A full-screen window starts at the display's size: with no window
  // manager to honour the request it stays at the size it was made with.
  int width = request.width, height = request.height;
  SDL_DisplayMode display{};
  if (fullScreen) {
    const bool known = SDL_GetDesktopDisplayMode(0, &display) == 0 && display.w > 0 && display.h > 0;
    width = known ? display.w : 960;
    height = known ? display.h : 540;
  }
  // Each kind that failed, and how, so the message says what was tried.
  error.clear();
  for (const ContextKind& kind : kKinds) {
    requestContext(kind);
    const std::string tried =
        std::string(kind.desktopGl ? "GL 3.3 core" : "GL ES 3.0") +
        (kind.samples > 0 ? " with " + std::to_string(kind.samples) + "x multisampling" : "");
    SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
      error += (error.empty() ? "" : "; ") + std::string("the window for ") + tried + ": " + SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      error += (error.empty() ? "" : "; ") + std::string("the ") + tried + " context: " + SDL_GetError();
      SDL_DestroyWindow(window);
      continue;
    }
    setIcon(window);
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    std::unique_ptr<Window> made(new Window(window, context, kind.desktopGl, kind.samples));
    if (!fullScreen) made->keepOnScreen();
    // Without vsync (or where the driver refuses to change it) the loop paces itself.
    made->vsync_ = SDL_GL_SetSwapInterval(request.vsync ? 1 : 0) == 0 && request.vsync;
    return made;
  }
  return nullptr;
}

Window::Window(SDL_Window* window, SDL_GLContext context, bool desktopGl, int samples)
    : window_(window), context_(context), desktopGl_(desktopGl), samples_(samples) {}

Window::~Window() {
  // The context goes first, while its window still exists.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

std::string Window::description() const {
  using GetString = const GLubyte* (*)(GLenum);
  // Needs this window's context to be current; a failed lookup gives "unknown GL".
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* version = getString ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
  return std::string(version ? version : "unknown GL") +
         (samples_ > 0 ? ", " + std::to_string(samples_) + "x multisampling" : ", no multisampling");
}

platform::Vec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// On a high-DPI display this can exceed windowSize: 800 points may be 1600 pixels.
platform::Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The window comes back at the size it was made with, which for a game
  // started full screen is the whole display, title bar not counted.
  if (full) keepOnScreen();
}

void Window::keepOnScreen() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // Unknown until the window manager has framed the window: a later move or
  // resize asks again.
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    frame = {};
  WindowPlace now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.width, &now.height);
  const WindowPlace kept = keptInside(now, {usable.x, usable.y, usable.w, usable.h}, frame);
  if (kept.width != now.width || kept.height != now.height)
    SDL_SetWindowSize(window_, kept.width, kept.height);
  if (kept.x != now.x || kept.y != now.y) SDL_SetWindowPosition(window_, kept.x, kept.y);
}

}  // namespace velquor::desktop
