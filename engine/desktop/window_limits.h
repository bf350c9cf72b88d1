// The sizes and places a desktop window may take: never below the smallest
// window the screens are laid out for, and with its frame (the window
// manager's borders and title bar) inside the screen's usable area.
#pragma once

#include <algorithm>

namespace velquor::desktop {

struct WindowSize {
  int width = 0, height = 0;  // points
};

// Every caption fits its button down to this size.
inline constexpr WindowSize kSmallestWindow{360, 360};

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;  // points, y down
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

struct WindowFrame {
  int left = 0, top = 0, right = 0, bottom = 0;  // points around the window
};

// `window` (its inside) shrunk and moved as little as needed for it and its
// `frame` to lie inside `usable`; never below the smallest window.
inline WindowPlace keptInside(WindowPlace window, WindowPlace usable, WindowFrame frame) {
  const int roomX = usable.width - frame.left - frame.right;
  const int roomY = usable.height - frame.top - frame.bottom;
  window.width = std::max(kSmallestWindow.width, std::min(window.width, roomX));
  window.height = std::max(kSmallestWindow.height, std::min(window.height, roomY));
  const int firstX = usable.x + frame.left, firstY = usable.y + frame.top;
  window.x = std::max(firstX, std::min(window.x, firstX + roomX - window.width));
  window.y = std::max(firstY, std::min(window.y, firstY + roomY - window.height));
  return window;
}

}  // namespace velquor::desktop
