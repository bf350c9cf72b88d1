// The reference for the desktop figures: the same window and GL context as
// the game, a loop that only clears and swaps, and the same timing report.
// Usage: empty_window --frames N [--windowed WxH]
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/desktop/loop.h"
#include "engine/desktop/options.h"
#include "engine/desktop/window.h"

int main(int argc, char** argv) {
  using namespace velquor::desktop;
  const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty() || parsed.options.frames <= 0) {
    std::fprintf(stderr, "empty_window: %s\nusage: empty_window --frames N [--windowed WxH]\n",
                 parsed.error.empty() ? "--frames is missing" : parsed.error.c_str());
    return 2;
  }
  const DesktopOptions& options = parsed.options;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  std::string error;
  auto window = Window::open({"Empty window", options.width, options.height, false}, error);
  if (!window) {
    std::fprintf(stderr, "empty_window: %s\n", error.c_str());
    return 1;
  }
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  FrameFigures figures(options.frames);
  bool done = false;
  while (!done) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) done = done || event.type == SDL_QUIT;
    clearColor(0.114f, 0.133f, 0.188f, 1);
    clear(0x4000 | 0x100);  // colour and depth
    window->swap();
    done = done || figures.swapped();
  }
  figures.report();
  window.reset();
  SDL_Quit();
  return 0;
}
