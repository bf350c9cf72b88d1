// The screens' layout, from the screen size alone.
#include "scene/layout.h"

namespace velquor {

void layOutScreens(const ScreenWidgets&, platform::Vec2) {}

}  // namespace velquor
