// The screens of "Spel1" (menu, level grid, rules, end screen, other games,
// play buttons) with their widgets, wired to Menu and Eindespel.
#pragma once

#include "platform/platform.h"

namespace velquor {

class Menu;
class Eindespel;
class PlayCaption;
class BoardKeeper;

struct Screens {
  platform::Object* Eindscherm = nullptr;
  PlayCaption* playCaption = nullptr;
  BoardKeeper* undo = nullptr;  // its cubes are the scene's to set
};

// Creates every screen object, sets Menu's screen, label and button fields, and
// binds every button; `kubusSpel` is the object that carries the cube.
Screens buildScreens(platform::Scene& scene, Menu& menu, Eindespel& eindespel, platform::Object& kubusSpel);

}  // namespace velquor
