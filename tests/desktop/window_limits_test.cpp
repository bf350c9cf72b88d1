// A desktop window and its frame inside the screen's usable area, never below
// the smallest window.
#include "engine/desktop/window_limits.h"

#include <gtest/gtest.h>

namespace velquor::desktop {
namespace {

struct PlaceCase {
  const char* what;
  WindowPlace window, usable;
  // The second value is the top border: below a panel ending at 40, a title bar of 20 puts the
  // window's y at 60.
  WindowFrame frame;
  // Position and size without the frame: 1280 less borders of 2 and 2 leaves 1276.
  WindowPlace kept;
};

TEST(WindowLimits, AWindowAndItsFrameStayInsideTheUsableArea) {
  // A window that fits is moved, not shrunk: past the right edge, x becomes 1920 - 1 - 600 = 1319
  // and the width stays 600.
  const PlaceCase cases[] = {
      {"the whole display back from full screen, title bar 30",
       {0, 0, 1280, 800},
       {0, 0, 1280, 800},
       {2, 30, 2, 2},
       {2, 30, 1276, 768}},
      {"a panel at the top of the screen",
       {100, 0, 600, 900},
       {0, 40, 1920, 1040},
       {0, 20, 0, 0},
       {100, 60, 600, 900}},
      {"off the right and bottom edges",
       {1500, 900, 600, 400},
       {0, 0, 1920, 1080},
       {1, 20, 1, 1},
       {1319, 679, 600, 400}},
      {"fits already", {50, 60, 540, 960}, {0, 0, 1920, 1080}, {1, 20, 1, 1}, {50, 60, 540, 960}},
      {"a screen smaller than the smallest window", {0, 0, 300, 200}, {0, 0, 320, 240}, {}, {0, 0, 360, 360}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(keptInside(c.window, c.usable, c.frame), c.kept);
  }
}

}  // namespace
}  // namespace velquor::desktop
