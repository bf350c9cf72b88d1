// The game's icon for the window's title bar and task switcher, drawn from
// assets/velquor-icon.svg at build time.
#pragma once

#include <vector>

namespace velquor::desktop {

inline constexpr int kWindowIconSize = 64;

// RGBA bytes, kWindowIconSize square, row by row from the top.
std::vector<unsigned char> windowIconPixels();

}  // namespace velquor::desktop
